// LocalSave's encodings: bools, lists, dates and ticks, and what happens to text that no
// longer parses.
#include "framework/persistence/LocalSave.h"

#include "support/GameTest.h"

namespace {

// Serves only as an enumeration key for LocalSave. Its number does not matter to the stored data:
// the key is the text EnumName returns, so the value 0 never appears in the store.
enum class TaskType { SignInDay = 0 };
// Declared beside TaskType so that argument-dependent lookup can find it from a template that is
// handed a TaskType. The text returned here becomes the key, so changing it would orphan a value
// saved under the old name.
std::string_view EnumName(TaskType t) { return t == TaskType::SignInDay ? "SignInDay" : "?"; }

// The numbers are what a stored list holds, so they are written out: blue, orange, green is saved
// as 0, 3, 2. Renumbering would change the meaning of lists that are already stored.
enum class Colour { blue = 0, brown = 1, green = 2, orange = 3 };

using LocalSaveTest = dgtest::GameTest;

TEST_F(LocalSaveTest, BoolsAreOneOrZeroAndOnlyOneReadsTrue) {
  struct Case {
    // An empty optional means the key is never written, which is the one case where the default
    // decides the result. With a stored 0, 2 or -1 the answer is false even though the default is
    // true.
    std::optional<int> stored;
    bool defaultValue;
    bool expected;
  } cases[] = {{1, false, true},  {0, true, false}, {2, true, false},
               {-1, true, false}, {{}, true, true}, {{}, false, false}};
  for (const auto& c : cases) {
    // Without this a row that stores nothing would read the number left by the row before it.
    LocalSave::DeleteAll();
    if (c.stored) LocalSave::SetInt("RATE_KEY", *c.stored);
    EXPECT_EQ(LocalSave::GetBool("RATE_KEY", c.defaultValue), c.expected)
        << "stored " << c.stored.value_or(-99) << ", default " << c.defaultValue;
  }
  LocalSave::SetBool("OpenMusic", true);
  // The default 5 is neither encoding, so a SetBool that wrote nothing could not pass for a stored
  // 1 or 0.
  EXPECT_EQ(LocalSave::GetInt("OpenMusic", 5), 1);
  LocalSave::SetBool("OpenMusic", false);
  EXPECT_EQ(LocalSave::GetInt("OpenMusic", 5), 0);
}

TEST_F(LocalSaveTest, EnumerationKeysUseTheValuesName) {
  LocalSave::SetInt(TaskType::SignInDay, 4);
  // Reading through the plain string shows which key the enumeration overload wrote; the next line
  // shows that both forms reach the same entry.
  EXPECT_EQ(LocalSave::GetInt("SignInDay", 0), 4);
  EXPECT_EQ(LocalSave::GetInt(TaskType::SignInDay, 0), 4);
}

TEST_F(LocalSaveTest, ListsRoundTripInTheirWrapper) {
  // A key that was never written and the text stored on the next line both read as an empty list,
  // and neither counts as damaged: the error count at the end of the test stays 0.
  EXPECT_TRUE(LocalSave::GetList<int>("COLOR_CONFIG").empty());
  LocalSave::SetString("COLOR_CONFIG", "");
  EXPECT_TRUE(LocalSave::GetList<int>("COLOR_CONFIG").empty());

  LocalSave::SetList<int>("COLOR_CONFIG", {2, 0, 5});
  EXPECT_EQ(LocalSave::GetList<int>("COLOR_CONFIG"), (std::vector<int>{2, 0, 5}));

  LocalSave::SetList<Colour>("Colours", {Colour::blue, Colour::orange, Colour::green});
  // Compares the raw text, because the wrapper object and the numeric enum values are the saved
  // format. A round trip alone would still pass if both writing and reading changed together.
  EXPECT_EQ(LocalSave::GetString("Colours", ""), R"({"target":[0,3,2]})");
  EXPECT_EQ(LocalSave::GetList<Colour>("Colours"), (std::vector<Colour>{Colour::blue, Colour::orange, Colour::green}));

  LocalSave::SetList<int>("Empty", {});
  // An empty list is written as a wrapper around an empty array; the key is not removed.
  EXPECT_EQ(LocalSave::GetString("Empty", ""), R"({"target":[]})");
  EXPECT_TRUE(LocalSave::GetList<int>("Empty").empty());
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);
}

// One bad element spoils the whole list: [2,true] reads as empty, not as {2}. Numbers are not bent
// to fit either: 1.5 is not truncated, and 3000000000 is refused because an int ends at
// 2147483647. For ticks, trailing characters and a negative count are refused as well.
TEST_F(LocalSaveTest, UnreadableTextGivesTheDefaultAndIsKeptAside) {
  struct Case {
    const char* text;
    // Each case carries its own reader, since the same key K is read as a list in some cases and
    // as a date in others.
    std::function<bool()> readsDefault;
  } cases[] = {
      {"[2,0,5", [] { return LocalSave::GetList<int>("K").empty(); }},
      {R"({"target":["x"]})", [] { return LocalSave::GetList<int>("K").empty(); }},
      {"[1,2]", [] { return LocalSave::GetList<int>("K").empty(); }},
      {"42", [] { return LocalSave::GetList<int>("K").empty(); }},
      {"null", [] { return LocalSave::GetList<int>("K").empty(); }},
      {R"({"target":7})", [] { return LocalSave::GetList<int>("K").empty(); }},
      {R"({"target":[1.5]})", [] { return LocalSave::GetList<int>("K").empty(); }},
      {R"({"target":[3000000000]})", [] { return LocalSave::GetList<int>("K").empty(); }},
      {R"({"target":[-3000000000]})", [] { return LocalSave::GetList<int>("K").empty(); }},
      {R"({"target":[2,true]})", [] { return LocalSave::GetList<int>("K").empty(); }},
      {"63871286400000000x", [] { return LocalSave::GetDate("K") == DateTime::MinValue(); }},
      {"-5", [] { return LocalSave::GetDate("K") == DateTime::MinValue(); }},
      {"", [] { return LocalSave::GetDate("K") == DateTime::MinValue(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Also removes the K.corrupt copy of the case before, so the check below can only see a copy
    // made by this one.
    LocalSave::DeleteAll();
    log.Clear();
    LocalSave::SetString("K", c.text);
    // This read does the work under test: it parses the text, logs the error and makes the
    // K.corrupt copy. The checks after it depend on it having run.
    EXPECT_TRUE(c.readsDefault());
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Stored value of \"K\" is not a valid"));
    // The fallback is a text no case stores, so a copy that was never made cannot match.
    EXPECT_EQ(LocalSave::GetString("K.corrupt", "<none>"), c.text);
    EXPECT_EQ(LocalSave::GetString("K", ""), c.text) << "the original stays until it is written again";
  }
}

TEST_F(LocalSaveTest, DatesRoundTripInTheRoundTripForm) {
  // The fraction is in units of 100 ns, so 1234567 prints as .1234567, and the zone offset is in
  // minutes, so 8 * 60 prints as +08:00.
  auto local = *DateTime::FromParts(2025, 1, 5, 13, 4, 22, 1234567, DateTime::Kind::Local, 8 * 60);
  LocalSave::SetDateTime("D", local);
  EXPECT_EQ(LocalSave::GetString("D", ""), "2025-01-05T13:04:22.1234567+08:00");
  EXPECT_EQ(LocalSave::GetDateTime("D"), local);

  // The largest fraction there is, one unit before the year 2000. Any rounding on the way out or
  // back would carry into the next year. A Utc value ends in Z where a Local one has an offset.
  auto utc = *DateTime::FromParts(1999, 12, 31, 23, 59, 59, 9999999, DateTime::Kind::Utc);
  LocalSave::SetDateTime("D", utc);
  EXPECT_EQ(LocalSave::GetString("D", ""), "1999-12-31T23:59:59.9999999Z");
  EXPECT_EQ(LocalSave::GetDateTime("D"), utc);

  EXPECT_EQ(LocalSave::GetDateTime("Missing"), DateTime::MinValue());
  LocalSave::SetString("D", "yesterday");
  EXPECT_EQ(LocalSave::GetDateTime("D"), DateTime::MinValue());
}

TEST_F(LocalSaveTest, DatesAsTicksAreTheirDecimalTickCount) {
  auto newYear = *DateTime::FromParts(2025, 1, 1);
  LocalSave::SetDate("T", newYear);
  // A tick is 100 ns counted from 1 January of year 1, and a day has 864000000000 of them: 739251
  // days times that gives this number.
  EXPECT_EQ(LocalSave::GetString("T", ""), "638712864000000000");
  EXPECT_EQ(LocalSave::GetDate("T").ticks, newYear.ticks);
  EXPECT_EQ(LocalSave::GetDate("Missing"), DateTime::MinValue());
  // A missing key gives the same MinValue as damaged text but is not an error, so no copy is set
  // aside.
  EXPECT_FALSE(LocalSave::HasKey("Missing.corrupt"));
}

}  // namespace
