# Debian's archive for the browser libraries: which source version a binary package comes from,
# and the download of source packages through a deb-src entry that exists only while it is used.
# Sourced by scripts/web/deps.sh.
# shellcheck shell=bash disable=SC2154 # the caller sets the globals named above

# "BINARY SOURCE VERSION" of the candidate of each binary package, from the machine's own
# package lists, in one call of apt (it reads every list each time).
sources_of() {
  # "Source: name (version)" when the binary's version differs from its source's.
  apt-cache show --no-all-versions "$@" 2>/dev/null | awk '
    function flush() {
      if (name != "") print name, (source == "" ? name : source), (pinned == "" ? version : pinned)
      name = source = pinned = version = ""
    }
    /^Package: / { flush(); name = $2 }
    /^Source: / { source = $2; if ($3 ~ /^\(.*\)$/) pinned = substr($3, 2, length($3) - 2) }
    /^Version: / { version = $2 }
    END { flush() }'
}

# "URI SUITE" of every archive that offers the candidate of a binary package.
origins_of() {
  apt-cache policy "$1" 2>/dev/null | awk '
    /^  Candidate:/ { candidate = $2 }
    /^ (\*\*\*|   ) [^ ]/ { here = ($(NF-1) == candidate); next }
    here && $2 ~ /:\/\// { split($3, where, "/"); print $2, where[1] }'
}

# The Signed-By of the machine's deb entry for URI, as deb822 lines ("" when it has none).
signed_by_of() {
  local uri=${1%/} file found
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" ]] || continue
    # A stanza is a paragraph; Signed-By may run on over indented lines (an inline key).
    found=$(awk -v uri="$uri" '
      function flush() { if (deb && hit && signed != "" && !done) { print signed; done = 1; exit } }
      /^[ \t]*$/ { flush(); deb = hit = 0; signed = field = ""; next }
      /^[ \t]/ { if (field == "signed-by") signed = signed "\n" $0; next }
      {
        field = tolower($1); sub(/:$/, "", field)
        if (field == "types") deb = ($0 ~ /[: ]deb( |$)/)
        if (field == "uris") for (i = 2; i <= NF; i++) { u = $i; sub(/\/$/, "", u); if (u == uri) hit = 1 }
        if (field == "signed-by") signed = $0
      }
      END { flush() }' "$file")
    [[ -n "$found" ]] && echo "$found" && return 0
  done
  local line options rest option
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] || continue
    while read -r line; do
      [[ "$line" == "deb ["*"] "* ]] || continue
      options=${line#deb [}
      rest=${options#*] }
      options=${options%%]*}
      [[ "${rest%% *}" == "$uri" || "${rest%% *}" == "$uri/" ]] || continue
      for option in $options; do
        [[ "$option" == signed-by=* ]] && echo "Signed-By: ${option#signed-by=}" && return 0
      done
    done <"$file"
  done
  return 0
}

src_entry=/etc/apt/sources.list.d/dragonguard-src.sources

# The package lists that apt fetches for our entry and the machine did not have before, removed
# with it (whatever compression apt gave them) so apt is left as it was.
src_lists=()
src_entry_written=false

# Safe to call at any exit; removes the entry only if this run wrote it (another build may be
# using its own).
remove_src_entry() {
  $src_entry_written || return 0
  local list
  "${run_root[@]}" rm -f "$src_entry"
  for list in "${src_lists[@]}"; do "${run_root[@]}" rm -f "$list" "$list".*; done
  src_lists=()
  src_entry_written=false
}

# Downloads SOURCE=VERSION... into DEST; ORIGINS ("URI SUITE" lines) name the archives. Needs
# run_root (empty, or sudo) and an EXIT trap that calls remove_src_entry, from the caller.
fetch_sources() {
  local dest=$1 origins=$2 log=$3
  shift 3
  local uri suites entry=""
  while read -r uri; do
    suites=$(awk -v u="$uri" '$1 == u { print $2 }' <<<"$origins" | sort -u | tr '\n' ' ')
    entry+="Types: deb-src"$'\n'"URIs: $uri"$'\n'"Suites: ${suites% }"$'\n'"Components: main"$'\n'
    entry+=$(signed_by_of "$uri")$'\n\n'
  done < <(cut -d' ' -f1 <<<"$origins" | sort -u)
  # One entry file for every build on the machine: one at a time adds, uses and removes it.
  local lock_dir=/run/lock
  [[ -d "$lock_dir" && -w "$lock_dir" ]] || lock_dir=/tmp
  exec 8>"$lock_dir/dragonguard-src.lock"
  flock 8
  src_entry_written=true
  echo "$entry" | "${run_root[@]}" tee "$src_entry" >/dev/null
  # Only our entry is updated and read: the machine's other lists stay as they are.
  local only_ours=(-o "Dir::Etc::SourceList=$src_entry" -o Dir::Etc::SourceParts=- -o APT::Get::List-Cleanup=0)
  local list
  # Known before the update only without release files; named without the compression apt picks.
  # shellcheck disable=SC2016 # apt's own $(FILENAME), not the shell's
  while IFS= read -r list; do
    compgen -G "$list*" >/dev/null || src_lists+=("$list")
  done < <(apt-get "${only_ours[@]}" indextargets --no-release-info --format '$(FILENAME)' 'Created-By: Sources')
  if ! "${run_root[@]}" apt-get "${only_ours[@]}" update >>"$log" 2>&1; then
    echo "error: apt-get update for the deb-src entry $src_entry failed (log: $log)" >&2
    return 1
  fi
  # Into a folder of its own first, so that DEST only ever holds whole source packages.
  local wanted partial=$dest/.partial
  for wanted in "$@"; do
    rm -rf "$partial"
    mkdir -p "$partial"
    echo "== apt-get source --download-only $wanted" >>"$log"
    if ! (cd "$partial" && apt-get "${only_ours[@]}" source --download-only "$wanted" >>"$log" 2>&1); then
      echo "error: apt-get source ${wanted%%=*} (version ${wanted#*=}) failed (log: $log)" >&2
      return 1
    fi
    # The .dsc last: it is what says a package is there.
    find "$partial" -maxdepth 1 -type f ! -name '*.dsc' -exec mv -f -t "$dest" {} +
    mv -f "$partial"/*.dsc "$dest/"
  done
  rm -rf "$partial"
  remove_src_entry
  exec 8>&-
}
