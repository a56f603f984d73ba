#!/usr/bin/env bash
# Fails on any quoted include that points against the layer order written in docs/ARCHITECTURE.md
# (its "top folders:" and "engine sub-folders:" lines), naming the file, the line and the arrow.
# Usage: scripts/check-includes.sh [root]   (the repository by default)
#
# Rules:
# - a folder includes itself and the folders before it in the top order;
# - production code (every top folder but testkit, bench and fuzz) includes no testkit/ and no tests/ path;
# - <folder>/tests/ includes its own folder and tests, lower folders and testkit/, never another folder's tests/;
# - testkit/ includes library folders; bench/ and fuzz/ include library folders and testkit/ (no app/, no tests/);
# - inside engine/, a sub-folder includes itself and the sub-folders before it; files at engine/'s root
#   are the engine's top, and engine/tests/ is exempt;
# - a pair listed in scripts/include-exceptions.txt ("file: include") is allowed while it exists; a listed
#   pair that no longer occurs fails too, so the list only shrinks.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
doc="$root/docs/ARCHITECTURE.md"
exceptions="$root/scripts/include-exceptions.txt"

order_line() {
    local line
    line=$(grep -m1 -E "^$1:" "$doc" || true)
    if [[ -z "$line" ]]; then
        echo "check-includes: no \"$1:\" line in $doc" >&2
        exit 2
    fi
    echo "${line#*:}"
}
top_order=$(order_line "top folders")
engine_order=$(order_line "engine sub-folders")

cd "$root"
folders=()
for f in $top_order bench fuzz; do
    [[ -d "$f" ]] && folders+=("$f")
done

{ [[ -f "$exceptions" ]] && grep -vE '^\s*(#|$)' "$exceptions" | sed 's/^/EXCEPTION:/' || true
  grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' \
      '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${folders[@]}" || true
} | awk -v top="$top_order" -v eng="$engine_order" '
BEGIN {
    n = split(top, t, " "); for (i = 1; i <= n; i++) rank[t[i]] = i
    n = split(eng, e, " "); for (i = 1; i <= n; i++) erank[e[i]] = i
    failed = 0
}
/^EXCEPTION:/ {
    sub(/^EXCEPTION:/, "")
    allowed[$0] = 1
    next
}
function fail(msg) { print file ":" line ": " msg; failed = 1 }
{
    # file:line:text
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    if (match(text, /"[^"]*"/) == 0) next
    path = substr(text, RSTART + 1, RLENGTH - 2)
    if (index(path, "/") == 0) next
    to = path; sub(/\/.*/, "", to)
    if (!(to in rank) && to != "bench" && to != "fuzz") next
    if ((file ": " path) in allowed) { used[file ": " path] = 1; next }

    from = file; sub(/\/.*/, "", from)
    inTests = (file ~ /\/tests\//)
    toTests = (path ~ /\/tests\//)
    toKit = (to == "testkit")
    arrow = from " -> " to " (" path ")"

    if (to == "bench" || to == "fuzz") { fail("includes " to "/, which no folder may: " arrow); next }
    if (from == "bench" || from == "fuzz") {
        if (to == "app") fail("a benchmark or fuzz target includes app/: " arrow)
        else if (toTests) fail("a benchmark or fuzz target includes a tests/ path (use testkit/): " arrow)
        next
    }
    if (inTests) {
        own = from "/tests/"
        if (toTests && substr(path, 1, length(own)) != own) { fail("tests include the tests/ of another folder: " arrow); next }
        if (!toKit && rank[to] > rank[from]) { fail("tests include a higher layer: " arrow); next }
        next
    }
    if (from == "testkit") {
        if (toTests) fail("testkit includes a tests/ path: " arrow)
        else if (rank[to] > rank[from]) fail("testkit includes a higher layer: " arrow)
        next
    }
    if (toKit) { fail("production code includes test support: " arrow); next }
    if (toTests) { fail("production code includes a tests/ path: " arrow); next }
    if (rank[to] > rank[from]) { fail("includes a higher layer: " arrow); next }

    if (from == "engine" && to == "engine") {
        n = split(file, fp, "/")
        if (n < 3) next                      # files at the root of engine/ are its top
        fs = fp[2]
        m = split(path, tp, "/")
        ts = (m < 3) ? "" : tp[2]
        if (!(fs in erank)) { fail("engine/" fs "/ is not in the engine sub-folder order"); next }
        if (ts == "") { fail("engine/" fs "/ includes the root of engine/, its top: engine/" fs " -> engine (" path ")"); next }
        if (!(ts in erank)) { fail("engine/" ts "/ is not in the engine sub-folder order: engine/" fs " -> engine/" ts " (" path ")"); next }
        if (erank[ts] > erank[fs]) fail("includes a higher engine sub-folder: engine/" fs " -> engine/" ts " (" path ")")
    }
}
END {
    for (pair in allowed) if (!(pair in used)) { print "scripts/include-exceptions.txt: no longer occurs, remove it: " pair; failed = 1 }
    exit failed
}'
