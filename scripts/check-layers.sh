#!/usr/bin/env bash
# check-layers.sh [ROOT]: fails, printing each offending include, when the code of ROOT (the
# repository by default) breaks the dependency rule of ROOT/ARCHITECTURE.md:
#   - platform/ includes something of Classes/;
#   - Classes/zubCore includes another folder of Classes/;
#   - a file of Classes/board or Classes/resolve includes a game folder above the rules, other
#     than through the headers listed under "Headers the rules include from above", or a header
#     of Classes/board includes Classes/resolve;
#   - a file outside platform/engine includes an engine room's internal/ header.
# Needs bash, grep and coreutils alone.
set -uo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd) || exit 2
architecture="$root/ARCHITECTURE.md"
[ -d "$root/Classes" ] && [ -d "$root/platform" ] && [ -f "$architecture" ] || {
    echo "check-layers: $root holds no Classes/, platform/ and ARCHITECTURE.md" >&2
    exit 2
}

# The game's folders, and those the rules stand on besides themselves.
declare -A game=()
for dir in "$root"/Classes/*/; do
    name=${dir%/}
    game[${name##*/}]=1
done
declare -A beneath_rules=([board]=1 [resolve]=1 [zubCore]=1 [player]=1)

# The headers the rules may include from above: the bullets of that section of ARCHITECTURE.md.
declare -A listed=()
bullet='^- `([A-Za-z0-9_]+/[A-Za-z0-9_/]+\.h)`'
in_section=0
while IFS= read -r line; do
    if [[ $line == '#'* ]]; then
        [[ $line == *'Headers the rules include from above'* ]] && in_section=1 || in_section=0
    elif ((in_section)) && [[ $line =~ ^-\ \`([A-Za-z0-9_]+/[A-Za-z0-9_/]+\.h)\` ]]; then
        listed[${BASH_REMATCH[1]}]=1
    fi
done <"$architecture"

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">]'
failures=0
offend() {
    echo "$1: $2"
    echo "  $3"
    failures=$((failures + 1))
}

# The path an include names, from the root: an include with a step up is taken from the including
# file's folder, any other from the include roots (Classes/ for a game folder, else platform/).
rooted() {
    if [[ -n ${game[${1%%/*}]:-} ]]; then
        target="Classes/$1"
    else
        target="platform/$1"
    fi
}
normalise() {
    local from=$1 path=$2 part
    local -a out=()
    path="${from%/*}/$path"
    IFS=/ read -ra parts <<<"$path"
    for part in "${parts[@]}"; do
        case $part in
            . | '') ;;
            ..) ((${#out[@]})) && unset 'out[${#out[@]}-1]' ;;
            *) out+=("$part") ;;
        esac
    done
    local IFS=/
    echo "${out[*]}"
}

while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    text=${rest#*:}
    [[ $text =~ $include ]] || continue
    named=${BASH_REMATCH[1]}
    if [[ $named == *..* ]]; then
        target=$(normalise "$file" "$named")
    else
        rooted "$named"
    fi
    top=${target%%/*}
    folder=${target#*/}
    folder=${folder%%/*}
    where="$file:${rest%%:*}"
    case $file in
        platform/*)
            [[ $top == Classes ]] && offend "$where" "the platform includes the game" "$text"
            ;;
        Classes/zubCore/*)
            [[ $top == Classes && $folder != zubCore ]] &&
                offend "$where" "the framework includes a game folder" "$text"
            ;;
        Classes/board/* | Classes/resolve/*)
            if [[ $file == Classes/board/*.h && $top == Classes && $folder == resolve ]]; then
                offend "$where" "a header of the model includes resolve/" "$text"
            elif [[ $top == Classes && -z ${beneath_rules[$folder]:-} && -z ${listed[${target#Classes/}]:-} ]]; then
                offend "$where" "the rules include $folder/, above them, through a header ARCHITECTURE.md does not list" "$text"
            fi
            ;;
    esac
    if [[ $target == platform/engine/*/internal/* && $file != platform/engine/* ]]; then
        offend "$where" "an engine room's internal header is used outside the engine" "$text"
    fi
done < <(cd "$root" && grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' \
    platform Classes tests tools bench 2>/dev/null)

if ((failures)); then
    echo "$failures include(s) break the dependency rule of ARCHITECTURE.md"
    exit 1
fi
echo "layers hold"
