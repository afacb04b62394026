#!/usr/bin/env bash
# Fetches Debian's source package of muparser and prepares it for the term bench's row
# against muparser in 80-bit long double: its value type becomes long double and its math
# calls the long double functions (unqualified, they would resolve to the double ones and
# round every function result to 53 bits). Only the bench builds it; nothing installed.
#
# usage: scripts/muparser_lang.sh <directory>
#   directory  where the source goes (for example build-rel/muparser-lang); then configure
#              with -DZANVO_MUPARSER_LANG=<directory>/src and build term_bench
#
# apt reads a source list of its own in <directory>/apt (deb.debian.org, bookworm, the
# system's archive key), so the system's apt configuration stays as it is.
set -euo pipefail

[ $# -eq 1 ] || { sed -n '7,9p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
ziel=$(realpath -m "$1")
apt_dir="$ziel/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/quellen" "$ziel/paket"
cat > "$apt_dir/quellen/debian.sources" <<'QUELLEN'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
QUELLEN
optionen=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/quellen"
          -o "Dir::State::Lists=$apt_dir/lists")
apt-get "${optionen[@]}" update
(cd "$ziel/paket" && apt-get "${optionen[@]}" source muparser)

quelle=$(find "$ziel/paket" -maxdepth 1 -type d -name 'muparser-*' | sort | tail -n 1)
[ -n "$quelle" ] || { echo "muparser_lang.sh: no source unpacked" >&2; exit 1; }
rm -rf "$ziel/src"
cp -r "$quelle" "$ziel/src"

# the value type
sed -i 's/^#define MUP_BASETYPE double$/#define MUP_BASETYPE long double/' \
  "$ziel/src/include/muParserDef.h"
grep -q '^#define MUP_BASETYPE long double$' "$ziel/src/include/muParserDef.h" ||
  { echo "muparser_lang.sh: MUP_BASETYPE not found" >&2; exit 1; }
# the math calls of the function table: std:: gives the long double overloads
sed -i -E 's/([^:A-Za-z_])(sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|log|log10|exp|sqrt|floor)\(/\1std::\2(/g' \
  "$ziel/src/include/muParserTemplateMagic.h"
if grep -nE '[^:A-Za-z_"](sin|cos|tan|exp|log|sqrt)\(v' "$ziel/src/include/muParserTemplateMagic.h"; then
  echo "muparser_lang.sh: unqualified math calls left" >&2
  exit 1
fi
echo "muparser (long double) ready in $ziel/src"
