#!/usr/bin/env bash
# Tests scripts/check-includes.sh on broken copies of what it reads
# (CONTRIBUTING.md and the CMake files and sources of src/): the unbroken
# copy must pass, and each break of the table below must make the check
# fail (exit status 1) with the message it names. Needs no build and no
# server.
#
#   check-includes-breaks.sh [REPOSITORY]
set -euo pipefail
source_dir="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
check="$source_dir/scripts/check-includes.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

pristine="$scratch/pristine"
mkdir "$pristine"
cp "$source_dir/CONTRIBUTING.md" "$pristine/"
(cd "$source_dir" && find src \( -name CMakeLists.txt -o -name '*.cpp' -o -name '*.h' \) \
    -exec cp --parents -t "$pristine" {} +)

# The edits a break is made of, run in the copy.
# links LAYER TEXT: TEXT added at the end of the links cell of LAYER's row.
links() {
    awk -v lib="| \`kelvaro_$1\` |" -v text="$2" \
        '/^\|/ && index($0, lib) { sub(/ \|$/, " " text " |") } 1' CONTRIBUTING.md >table.new
    mv table.new CONTRIBUTING.md
}
# drop_row LAYER: LAYER's row taken out of the table.
drop_row() {
    grep -vF "| \`kelvaro_$1\` |" CONTRIBUTING.md >table.new || true
    mv table.new CONTRIBUTING.md
}
# include FILE HEADER: FILE (below src/) includes HEADER on its line 2.
include() {
    sed -i "1a #include \"$2\"" "src/$1"
}
# link_line FOLDER LAYER: the library of src/FOLDER links LAYER's library
# (a link line added at the end of its CMakeLists.txt).
link_line() {
    echo "target_link_libraries(kelvaro_$1 PUBLIC kelvaro_$2)" >>"src/$1/CMakeLists.txt"
}
# drop_link FOLDER LAYER: the link lines of src/FOLDER no longer name LAYER's
# library.
drop_link() {
    sed -i -E "s/ kelvaro_$2( |\$)/\1/" "src/$1/CMakeLists.txt"
}

# The expected message with its places filled in from the broken copy:
# {row LAYER} is CONTRIBUTING.md and the line of LAYER's row, {at FILE:TEXT}
# is FILE and the first line of it that holds TEXT.
expand() {
    local text="$1" key file needle line
    while [[ "$text" =~ \{(row|at)\ ([^}]*)\} ]]; do
        key="${BASH_REMATCH[0]}"
        if [[ "${BASH_REMATCH[1]}" == row ]]; then
            file=CONTRIBUTING.md
            needle="| \`kelvaro_${BASH_REMATCH[2]}\` |"
        else
            file="${BASH_REMATCH[2]%%:*}"
            needle="${BASH_REMATCH[2]#*:}"
        fi
        line="$(grep -nF -m1 -- "$needle" "$file" | cut -d: -f1)"
        text="${text/"$key"/"$file:${line:-?}"}"
    done
    printf '%s' "$text"
}

# The breaks: what is broken, the break, the message the check must give.
breaks=(
    "items links calculator, includes it and links it in CMake: only the order forbids it"
    "links items '\`calculator\`'; include items/XmszTable.cpp calculator/YearProfile.h; link_line items calculator"
    "{row items}: row \`items\` links \`calculator\`, which does not stand above it"

    "runtime and controls link each other (a cycle)"
    "links runtime '\`controls\`'; include runtime/Windows.cpp controls/my_maskedit.h; link_line runtime controls"
    "{row runtime}: row \`runtime\` links \`controls\`, which does not stand above it"

    "a prose word grants nothing: calculator's links say (never settings), and it includes and links settings"
    "links calculator '(never settings)'; include calculator/RatingField.cpp settings/SettingsWindows.h; link_line calculator settings"
    "src/calculator/RatingField.cpp:2: kelvaro_calculator (row \`calculator\`) includes \"settings/SettingsWindows.h\" of \`settings\`, which its row ({row calculator}) does not let it use"

    "an upward include: runtime includes shell"
    "include runtime/Windows.cpp shell/Application.h"
    "src/runtime/Windows.cpp:2: kelvaro_runtime (row \`runtime\`) includes \"shell/Application.h\" of \`shell\`, which its row ({row runtime}) does not let it use"

    "the desk calculator's engine includes runtime, which only its window may"
    "include deskcalc/DeskCalcEngine.cpp runtime/Windows.h"
    "src/deskcalc/DeskCalcEngine.cpp:2: kelvaro_deskcalc_engine (row \`deskcalc_engine\`) includes \"runtime/Windows.h\" of \`runtime\`"

    "a link line the table does not have: shell links items"
    "link_line shell items"
    "{at src/shell/CMakeLists.txt:PUBLIC kelvaro_items}: kelvaro_shell links kelvaro_items, which its row ({row shell}) does not let it use"

    "a permission of the table that no link line has: settings no longer links db"
    "drop_link settings db"
    "{row settings}: row \`settings\` names \`db\` in its links, but no target_link_libraries line of kelvaro_settings"

    "a name in code that is no layer"
    "links items '\`scorin\`'"
    "{row items}: row \`items\` names \`scorin\` as code in its links, which is no layer of the table"

    "a library without a row: the printer's row taken out"
    "drop_row printer"
    "{at src/ui/printer/CMakeLists.txt:add_library}: kelvaro_printer has no row in the layer table"
)

passed=0
failed=0
report() {
    if [[ "$1" == ok ]]; then
        passed=$((passed + 1))
        echo "ok: $2"
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n%s\n' "$2" "$3"
    fi
}

status=0
output="$(bash "$check" "$pristine")" || status=$?
if ((status == 0)); then
    report ok "the unbroken copy passes"
else
    report fail "the unbroken copy passes" "  exit status $status; the check said:"$'\n'"$output"
fi

for ((i = 0; i < ${#breaks[@]}; i += 3)); do
    name="${breaks[i]}"
    copy="$scratch/break$((i / 3))"
    cp -r "$pristine" "$copy"
    (cd "$copy" && eval "${breaks[i + 1]}")
    expected="$(cd "$copy" && expand "${breaks[i + 2]}")"
    status=0
    output="$(bash "$check" "$copy")" || status=$?
    if ((status == 1)) && grep -qF -- "$expected" <<<"$output"; then
        report ok "$name"
    else
        report fail "$name" "  expected exit status 1 and: $expected"$'\n'"  exit status $status; the check said:"$'\n'"$output"
    fi
done

echo "$passed passed, $failed failed"
((failed == 0))
