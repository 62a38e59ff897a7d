#!/usr/bin/env bash
# Checks the layers of src/ against the layer table of CONTRIBUTING.md. A
# row of the table is one library (its "library" cell, `kelvaro_NAME`); the
# layer's name is NAME, and the layers it may use are the names written as
# code in its "links" cell (`runtime`); every other word there is prose and
# grants nothing. The check fails when
#
#   - a row's links name a layer that does not stand in a row above its own
#     (so nothing links upward and there is no cycle), or a name that is no
#     layer of the table;
#   - a row's library is defined by no add_library below src/, or in another
#     folder than its "folder" cell says; or a library of src/ has no row;
#   - a target_link_libraries line below src/ links a library to a kelvaro_
#     library that its row does not name (kelvaro_options, the shared
#     options target, is no layer), or a row names a layer that no link line
#     of its library links: the table and the link lines say the same, both
#     ways;
#   - an include of a file below src/ (`#include "folder/..."`) from a file
#     of one library names a file of another library that its row does not
#     name.
#
# A file's library is the one whose add_library (or target_sources) lists
# it; a file that none lists belongs to the one library of the nearest
# folder above it that defines one. The executable's files (main.cpp) stand
# on the table's top row: they may include what that row may, and the
# executable may link only that row's library and what that row names.
# Libraries other than kelvaro_ ones (Qt, unixODBC, CUPS, the system) are
# not layers. Reads the sources and CMake files only; builds nothing.
#
#   check-includes.sh [REPOSITORY]    exit 0 when all fits, 1 when not,
#                                     2 when there is no table or src/
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"
for needed in CONTRIBUTING.md src; do
    [[ -e "$needed" ]] || {
        echo "check-includes: $root/$needed not found" >&2
        exit 2
    }
done
mapfile -t cmake_files < <(find src -name CMakeLists.txt | LC_ALL=C sort)
mapfile -t sources < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)

# One awk program reads the table, then the CMake files, then the sources,
# and checks it all at the end (mawk and gawk alike: POSIX awk only).
read -r -d '' program <<'AWK' || true
function trim(s) {
    sub(/^[ \t]+/, "", s)
    sub(/[ \t]+$/, "", s)
    return s
}
# The code spans of a cell, into codes[1..n]; returns n.
function code_spans(cell, codes,    n) {
    n = 0
    while (match(cell, /`[^`]+`/)) {
        codes[++n] = substr(cell, RSTART + 1, RLENGTH - 2)
        cell = substr(cell, RSTART + RLENGTH)
    }
    return n
}
function problem(where, text) {
    print where ": " text
    problems++
}
function is_source(token) {
    return token ~ /\.(cpp|h)$/
}
# The library a file below src/ belongs to ("" when none).
function owner(file,    dir) {
    if (file in file_lib)
        return file_lib[file]
    dir = file
    while (sub(/\/[^\/]*$/, "", dir)) {
        if (dir_libs[dir] == 1)
            return dir_lib[dir]
        if (dir_libs[dir] > 1) {
            if (!(file in unlisted)) {
                unlisted[file] = 1
                problem(file, "listed by no add_library, and " dir "/CMakeLists.txt defines " \
                    dir_libs[dir] " libraries: list it in the one it belongs to")
            }
            return ""
        }
    }
    if (!(file in unlisted)) {
        unlisted[file] = 1
        problem(file, "belongs to no library: no add_library below src/ lists it or stands above it")
    }
    return ""
}
# The table row a file stands on (0 when none).
function file_row(file,    lib) {
    lib = owner(file)
    if (lib in executable)
        return rows
    return (lib in lib_row) ? lib_row[lib] : 0
}
# The layers a row lets its library use, for messages.
function names_of(r,    k, s) {
    s = ""
    for (k = 1; k <= link_count[r]; k++)
        if ((r, link[r, k]) in permitted)
            s = s (s == "" ? "" : " ") "`" link[r, k] "`"
    return s == "" ? "no layer" : s
}
# A CMake command that ended: its name cmd and arguments arg[1..nargs].
function cmake_command(    k, target, path) {
    if (cmd != "add_library" && cmd != "add_executable" && cmd != "qt_add_executable" &&
        cmd != "target_sources" && cmd != "target_link_libraries")
        return
    target = arg[1]
    if (cmd == "add_library" && target ~ /^kelvaro_/ && arg[2] != "ALIAS" && arg[2] != "IMPORTED") {
        libs++
        lib_name[libs] = target
        lib_file[target] = FILENAME
        lib_line[target] = arg_line[1]
        lib_dir[target] = cmake_dir
        dir_libs[cmake_dir]++
        dir_lib[cmake_dir] = target
    }
    if (cmd ~ /add_executable$/)
        executable[target] = 1
    if (cmd == "target_link_libraries") {
        for (k = 2; k <= nargs; k++)
            if (arg[k] ~ /^kelvaro_[a-z0-9_]+$/) {
                uses++
                use_target[uses] = target
                use_lib[uses] = arg[k]
                use_where[uses] = FILENAME ":" arg_line[k]
            }
        return
    }
    for (k = 2; k <= nargs; k++)
        if (is_source(arg[k])) {
            path = cmake_dir "/" arg[k]
            if (!(path in file_lib))
                file_lib[path] = target
        }
}

BEGIN {
    for (k = 1; k < ARGC; k++)
        if (ARGV[k] != "CONTRIBUTING.md" && ARGV[k] !~ /CMakeLists\.txt$/) {
            is_file[ARGV[k]] = 1
            file_name[++files] = ARGV[k]
            split(ARGV[k], part, "/")
            if (part[3] != "")
                top_folder[part[2]] = 1
        }
}

# The layer table: the first table whose header has the cells folder,
# library and links; its rows follow the separator line.
FILENAME == "CONTRIBUTING.md" {
    if (table_state == 2)
        next
    if (table_state == 1 && /^\|/) {
        if ($0 ~ /^\|[- :|]+$/)
            next
        n = split($0, cell, "|")
        r = ++rows
        row_line[r] = FNR
        nc = code_spans(cell[library_col], codes)
        row_lib[r] = (nc > 0 && codes[1] ~ /^kelvaro_/) ? codes[1] : ""
        row_name[r] = row_lib[r]
        sub(/^kelvaro_/, "", row_name[r])
        nc = code_spans(cell[folder_col], codes)
        row_folder[r] = nc > 0 ? codes[1] : ""
        link_count[r] = code_spans(cell[links_col], codes)
        for (k = 1; k <= link_count[r]; k++)
            link[r, k] = codes[k]
        next
    }
    if (table_state == 1) {
        table_state = 2
        next
    }
    if (/^\|/) {
        n = split($0, cell, "|")
        folder_col = library_col = links_col = 0
        for (k = 2; k < n; k++) {
            c = trim(cell[k])
            if (c == "folder") folder_col = k
            if (c == "library") library_col = k
            if (c == "links") links_col = k
        }
        if (folder_col && library_col && links_col)
            table_state = 1
    }
    next
}

# The CMake files: the commands, split into words with their lines.
FNR == 1 && FILENAME ~ /CMakeLists\.txt$/ {
    cmake_dir = FILENAME
    sub(/\/CMakeLists\.txt$/, "", cmake_dir)
    depth = 0
}
FILENAME ~ /CMakeLists\.txt$/ {
    text = $0
    gsub(/"[^"]*"/, " ", text)
    sub(/#.*/, "", text)
    gsub(/\$\{[^}]*\}/, " ", text)
    gsub(/\(/, " ( ", text)
    gsub(/\)/, " ) ", text)
    n = split(text, word, /[ \t]+/)
    for (k = 1; k <= n; k++) {
        w = word[k]
        if (w == "")
            continue
        if (w == "(") {
            if (depth++ == 0) {
                cmd = tolower(last)
                nargs = 0
            }
        } else if (w == ")") {
            if (depth > 0 && --depth == 0)
                cmake_command()
        } else if (depth > 0) {
            arg[++nargs] = w
            arg_line[nargs] = FNR
        } else {
            last = w
        }
    }
    next
}

# The sources: their includes of a file below src/.
/^[ \t]*#[ \t]*include[ \t]*"[^"]*\// {
    match($0, /"[^"]*"/)
    path = substr($0, RSTART + 1, RLENGTH - 2)
    split(path, part, "/")
    if (part[1] in top_folder) {
        includes++
        inc_file[includes] = FILENAME
        inc_line[includes] = FNR
        inc_path[includes] = path
    }
}

END {
    if (rows == 0) {
        print "check-includes: no layer table (a header with the cells folder, library and links) in CONTRIBUTING.md"
        exit 2
    }
    table = "CONTRIBUTING.md"

    # The rows: a library each, defined where the row says.
    for (r = 1; r <= rows; r++) {
        where = table ":" row_line[r]
        if (row_lib[r] == "") {
            problem(where, "the row names no library as code (`kelvaro_...`) in its library cell")
            continue
        }
        if (row_lib[r] in lib_row) {
            problem(where, "`" row_lib[r] "` has a second row (the first at line " row_line[lib_row[row_lib[r]]] ")")
            continue
        }
        lib_row[row_lib[r]] = r
        name_row[row_name[r]] = r
        if (!(row_lib[r] in lib_file))
            problem(where, "`" row_lib[r] "` is defined by no add_library below src/")
        else if ("src/" row_folder[r] != lib_dir[row_lib[r]] "/")
            problem(where, "the row of `" row_lib[r] "` names the folder `" row_folder[r] "`, but " \
                lib_file[row_lib[r]] " defines it")
    }
    for (l = 1; l <= libs; l++)
        if (!(lib_name[l] in lib_row))
            problem(lib_file[lib_name[l]] ":" lib_line[lib_name[l]], lib_name[l] \
                " has no row in the layer table of CONTRIBUTING.md")

    # The links: layers of the table, each in a row above.
    for (r = 1; r <= rows; r++)
        for (k = 1; k <= link_count[r]; k++) {
            name = link[r, k]
            where = table ":" row_line[r]
            if (!(name in name_row))
                problem(where, "row `" row_name[r] "` names `" name "` as code in its links, which is no layer of the table")
            else if (name_row[name] >= r)
                problem(where, "row `" row_name[r] "` links `" name "`, which does not stand above it (its row is at line " \
                    row_line[name_row[name]] "): a layer links only the rows above its own")
            else
                permitted[r, name] = 1
        }

    # The link lines agree with the table, both ways.
    for (u = 1; u <= uses; u++) {
        t = use_target[u]
        dep = use_lib[u]
        if (dep == "kelvaro_options" || dep == t)
            continue
        r = (t in executable) ? rows : ((t in lib_row) ? lib_row[t] : 0)
        if (r == 0)
            continue
        linked[t, dep] = 1
        if (!(dep in lib_row))
            problem(use_where[u], t " links " dep ", which is no library of the layer table")
        else if ((t in executable) && dep == row_lib[r])
            continue
        else if (!((r, row_name[lib_row[dep]]) in permitted))
            problem(use_where[u], t " links " dep ", which its row (" table ":" row_line[r] \
                ") does not let it use (it may use: " names_of(r) ")")
    }
    for (r = 1; r <= rows; r++)
        for (k = 1; k <= link_count[r]; k++) {
            name = link[r, k]
            if ((r, name) in permitted && (row_lib[r] in lib_file) && !((row_lib[r], row_lib[name_row[name]]) in linked))
                problem(table ":" row_line[r], "row `" row_name[r] "` names `" name "` in its links, but no " \
                    "target_link_libraries line of " row_lib[r] " (" lib_file[row_lib[r]] ") links " row_lib[name_row[name]])
        }

    # Every source has its library; every include of a file below src/ is
    # of its own library or of one its row names.
    for (f = 1; f <= files; f++)
        owner(file_name[f])
    for (i = 1; i <= includes; i++) {
        where = inc_file[i] ":" inc_line[i]
        target = "src/" inc_path[i]
        if (!(target in is_file)) {
            problem(where, "includes \"" inc_path[i] "\", which is no file below src/")
            continue
        }
        r = file_row(inc_file[i])
        o = file_row(target)
        if (r == 0 || o == 0)
            continue
        checked++
        if (r != o && !((r, row_name[o]) in permitted))
            problem(where, owner(inc_file[i]) " (row `" row_name[r] "`) includes \"" inc_path[i] "\" of `" \
                row_name[o] "`, which its row (" table ":" row_line[r] ") does not let it use (it may use: " \
                names_of(r) ")")
    }

    if (problems > 0)
        exit 1
    print "check-includes: the " rows " rows of the layer table link only rows above their own and agree with " \
        "the link lines below src/; all " checked " includes of a file below src/ fit them"
}
AWK

awk "$program" CONTRIBUTING.md "${cmake_files[@]}" "${sources[@]}"
