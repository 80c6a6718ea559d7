#!/usr/bin/env bash
# check-tile-names.sh [ROOT]: fails, printing each offending line, when code of ROOT (the repository
# by default) names a tile kind again instead of using ROOT/Classes/board/TileConst.h:
#   - a local constant of type TileConst set from a bare number that TileConst.h names, and in
#     Classes/ one set from any bare number (a kind TileConst.h lacks: name it there, or write an
#     offset from the name it counts from, `Tile::DyeFloor - 1`);
#   - a local constant of another integer type set from a bare number that TileConst.h names, whose
#     own name shares a word with that kind's name (`constexpr int HONEY_PUDDLE = 160`).
# Constants that only happen to hold such a number (`constexpr int FLIGHT_Z = 10000`) pass, and so
# do the tests' own made-up kinds.
# Needs bash, grep and coreutils alone.
set -uo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd) || exit 2
names="$root/Classes/board/TileConst.h"
[ -f "$names" ] || {
    echo "check-tile-names: $root holds no Classes/board/TileConst.h" >&2
    exit 2
}

# The words of a name, lower case, three letters or more: HONEY_PUDDLE and HoneyPuddle give
# "honey puddle".
words() {
    local name=$1 spaced="" i c prev=""
    for ((i = 0; i < ${#name}; i++)); do
        c=${name:i:1}
        if [[ $c == [A-Z] && $prev == [a-z0-9] ]]; then
            spaced+=" $c"
        elif [[ $c == [A-Za-z] ]]; then
            spaced+=$c
        else
            spaced+=" "
        fi
        prev=$c
    done
    local word out=()
    for word in ${spaced,,}; do ((${#word} >= 3)) && out+=("$word"); done
    echo "${out[*]-}"
}

# The kinds TileConst.h names, by number.
declare -A kinds=()
while IFS= read -r line; do
    if [[ $line =~ constexpr[[:space:]]+TileConst[[:space:]]+([A-Za-z0-9_]+)[[:space:]]*=[[:space:]]*([0-9]+)[[:space:]]*\; ]]; then
        value=$((10#${BASH_REMATCH[2]}))
        kinds[$value]="${kinds[$value]:+${kinds[$value]} }${BASH_REMATCH[1]}"
    fi
done <"$names"

failures=0
offend() {
    echo "$1: $2"
    echo "  $3"
    failures=$((failures + 1))
}

# One declarator "NAME = VALUE" of a constant of TYPE, at WHERE.
judge() {
    local where=$1 type=$2 name=$3 value=$4 text=$5
    local number=$((10#${value#-}))
    [[ $value == -* ]] && number=$((-number))
    local named=${kinds[$number]:-}
    if [[ $type == TileConst ]]; then
        if [[ -n $named ]]; then
            offend "$where" "$name = $value renames Tile::${named// /, Tile::}" "$text"
        elif [[ $where == Classes/* ]]; then
            offend "$where" "$name = $value is a TileConst from a bare number; name the kind in Classes/board/TileConst.h" "$text"
        fi
        return
    fi
    [[ -n $named ]] || return
    local own kind word
    own=" $(words "$name") "
    for kind in $named; do
        for word in $(words "$kind"); do
            if [[ $own == *" $word "* ]]; then
                offend "$where" "$name = $value renames Tile::$kind" "$text"
                return
            fi
        done
    done
}

declaration='^[[:space:]]*((static|inline|extern)[[:space:]]+)*(constexpr|const)[[:space:]]+([^=(){};]*[^=(){};[:space:]])[[:space:]]+([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*=[[:space:]]*(-?[0-9]+)[[:space:]]*([,;].*)$'
more='^,[[:space:]]*([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*=[[:space:]]*(-?[0-9]+)[[:space:]]*([,;].*)$'

while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    text=${rest#*:}
    where="$file:${rest%%:*}"
    code=${text%%//*}
    [[ $code =~ $declaration ]] || continue
    type=${BASH_REMATCH[4]}
    type=${type//constexpr /}
    type=${type//const /}
    case $type in
        *float* | *double* | *char* | *string* | *'*'* | *'&'*) continue ;;
    esac
    judge "$where" "$type" "${BASH_REMATCH[5]}" "${BASH_REMATCH[6]}" "$text"
    tail=${BASH_REMATCH[7]}
    while [[ $tail =~ $more ]]; do
        judge "$where" "$type" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$text"
        tail=${BASH_REMATCH[3]}
    done
done < <(cd "$root" && grep -rnE --include='*.h' --include='*.cpp' \
    '^[[:space:]]*((static|inline|extern)[[:space:]]+)*(constexpr|const)[[:space:]].*=[[:space:]]*-?[0-9]' \
    Classes tests tools bench 2>/dev/null |
    grep -v '^Classes/board/TileConst\.h:')

if ((failures)); then
    echo "$failures constant(s) name a tile kind outside Classes/board/TileConst.h"
    exit 1
fi
echo "tile kinds named once"
