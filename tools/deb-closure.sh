#!/usr/bin/env bash
# What installing a .deb brings onto a minimal Debian system: the packages apt would add to a
# system holding only the required and essential packages (as debootstrap's minbase leaves it),
# and their installed size. Simulated with apt-get -s on a reduced copy of dpkg's status file;
# nothing is installed. Run by hand.
# Usage: tools/deb-closure.sh PACKAGE.deb   (VERBOSE=1 lists the packages)
set -euo pipefail
deb="$(realpath "$1")"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The stanzas of the installed packages that are Essential or of Priority required, and of
# everything they depend on (libraries are of Priority optional): a minbase system.
python3 - /var/lib/dpkg/status >"$work/status" <<'PY'
import re, sys
stanzas = {}
provides = {}
for text in open(sys.argv[1], encoding="utf-8").read().split("\n\n"):
    fields = dict(re.findall(r"^([\w-]+): ?(.*)$", text, re.M))
    if "install ok installed" not in fields.get("Status", ""):
        continue
    name = fields["Package"]
    stanzas[name] = (text.strip(), fields)
    for p in fields.get("Provides", "").split(","):
        if p.strip():
            provides.setdefault(p.split()[0], name)
want = [n for n, (_, f) in stanzas.items()
        if f.get("Priority") == "required" or f.get("Essential") == "yes"]
seen = set()
while want:
    name = want.pop()
    if name in seen:
        continue
    seen.add(name)
    f = stanzas[name][1]
    for dep in (f.get("Pre-Depends", "") + "," + f.get("Depends", "")).split(","):
        for alt in dep.split("|"):
            target = alt.split()[0].split(":")[0] if alt.strip() else ""
            target = target if target in stanzas else provides.get(target, "")
            if target:
                want.append(target)
                break
for name in sorted(seen):
    print(stanzas[name][0] + "\n")
PY

echo "base: $(grep -c '^Package:' "$work/status") packages (required, essential and what they need)"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
own=$(dpkg-deb -f "$deb" Installed-Size)
for recommends in false true; do
  apt-get -s -o Dir::State::status="$work/status" -o APT::Install-Recommends="$recommends" \
    install "$deb" 2>/dev/null | awk '/^Inst / {print $2}' | sort >"$work/packages"
  grep -vx "$(dpkg-deb -f "$deb" Package)" "$work/packages" >"$work/deps" || true
  kib=0
  while read -r p; do
    s=$(apt-cache show --no-all-versions "$p" 2>/dev/null | awk '/^Installed-Size:/ {print $2; exit}')
    kib=$((kib + ${s:-0}))
  done <"$work/deps"
  awk -v r="$recommends" -v n="$(wc -l <"$work/deps")" -v k="$kib" -v o="$own" 'BEGIN {
    printf "recommends %-5s: adds %d packages, %.1f MiB; with the package itself %.1f MiB\n",
      r, n, k / 1024, (k + o) / 1024 }'
  if [ -n "${VERBOSE:-}" ]; then sed 's/^/  /' "$work/deps"; fi
done
