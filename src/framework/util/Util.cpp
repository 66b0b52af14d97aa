// Cached sprites, localised and formatted texts, and their refresh when the language changes.
#include "framework/util/Util.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/bus/Send.h"
#include "framework/settings/LanguageMgr.h"
#include "framework/util/RefLanguageLookup.h"

namespace {
// Puts localised texts and cached sprites on UI elements and applies the texts again when the
// language changes. SetTextFormat makes sure the listener is registered, lets Localize find the
// entry through g_lookup and Format fill its placeholders, then hands the text its result together
// with key and arguments. RefreshTexts reads those back and takes the same path again.
const RefLanguageLookup g_refLanguage;
// Never null, since SetLanguageLookup puts the default back for null; Localize relies on that and
// calls through it unchecked. A lookup plugged in here must outlive its use.
const LanguageLookup* g_lookup = &g_refLanguage;

void OnLangChange(const MsgArgs&) { Util::RefreshTexts(); }

// Registering is idempotent on the bus, so every localised set may do it; this also covers
// a bus that was recreated.
void EnsureListening() {
  Send::RegisterMsg(SendType::LangChange, BroadcastCallBack(&OnLangChange));
  auto& ui = dg::Engine::Current().Service<dg::UiSystem>();
  // Only an empty hook is filled, so one already in place stays.
  if (!ui.relocalize) ui.relocalize = [](dg::Text& t) { Util::SetTextFormat(&t, t.key(), t.formatArgs()); };
}

std::string Unescape(std::string s) {
  for (size_t i = s.find("\\n"); i != std::string::npos; i = s.find("\\n", i + 1)) s.replace(i, 2, "\n");
  return s;
}
}  // namespace

std::map<std::string, std::shared_ptr<const dg::Sprite>> Util::spriteDic;

void Util::SetSprite(dg::Image* image, const std::string& spriteName, const std::string& atlasName, bool setNative) {
  if (!image) return;
  std::string key = atlasName + "/" + spriteName;
  auto it = spriteDic.find(key);
  // A null result is stored as well, so a missing sprite is looked up once and afterwards only
  // logged again.
  if (it == spriteDic.end())
    it = spriteDic.emplace(key, LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName)).first;
  const auto& sprite = it->second;
  if (!sprite) dg::Log::Error("Sprite is null " + key);
  image->SetSprite(sprite ? std::optional<dg::Sprite>(*sprite) : std::nullopt);
  if (setNative) image->SetNativeSize();
}

void Util::SetLanguageLookup(const LanguageLookup* lookup) { g_lookup = lookup ? lookup : &g_refLanguage; }

std::string Util::Localize(const std::string& key, const FormatArgs& objs) {
  std::string entry;
  const std::string* found = g_lookup->Find(key, LanguageMgr::Instance().CurLang());
  entry = (found && !found->empty()) ? Unescape(*found) : key;
  // Without arguments Format is skipped, so "{{" in such an entry stays two braces.
  return objs.empty() ? entry : Format(entry, objs);
}

// Goes through the pattern once and does not rescan what it inserts, so a "{1}" inside an argument
// stays text. With the single argument "5", "Lv {0}/{1} {{x}}" gives "Lv 5/{1} {x}".
std::string Util::Format(std::string_view p, const FormatArgs& objs) {
  std::string out;
  out.reserve(p.size() + 16);
  for (size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '{' && i + 1 < p.size() && p[i + 1] == '{') {
      out += '{';
      ++i;
    } else if (c == '}' && i + 1 < p.size() && p[i + 1] == '}') {
      out += '}';
      ++i;
    } else if (c == '{') {
      size_t close = p.find('}', i);
      // An unclosed brace gives an empty view, which has no digits, so the brace is copied as
      // text.
      std::string_view inner = close == std::string_view::npos ? std::string_view{} : p.substr(i + 1, close - i - 1);
      std::string_view digits = inner.substr(0, inner.find(':'));
      // An index too large for any argument list (it overflows) is text like any other bad one.
      size_t index = 0;
      bool numeric = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos &&
                     std::from_chars(digits.data(), digits.data() + digits.size(), index).ec == std::errc{};
      if (numeric && index < objs.size()) {
        out += objs[index];
        // Stops on the closing brace; the loop's own increment then steps past it.
        i = close;
      } else {
        out += c;
      }
    } else {
      out += c;
    }
  }
  return out;
}

void Util::SetText(dg::Text* text, const std::string& key) { SetTextFormat(text, key, {}); }

void Util::SetTextFormat(dg::Text* text, const std::string& key, const FormatArgs& objs) {
  if (!text) return;
  EnsureListening();
  text->SetLocalized(Localize(key, objs), key, objs);
}

void Util::RefreshTexts() {
  auto& ui = dg::Engine::Current().Service<dg::UiSystem>();
  ui.BumpLocaleEpoch();
  // Copying the key and arguments first: SetLocalized replaces them.
  for (dg::Text* t : ui.texts())
    if (!t->key().empty()) {
      std::string key = t->key();
      FormatArgs args = t->formatArgs();
      SetTextFormat(t, key, args);
    }
}
