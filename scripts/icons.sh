#!/usr/bin/env bash
# Rasterises the game's icons from the @tabler/icons set (MIT) to white PNGs under
# content/Sprites/Icons/, which images tint with their colour. The set is fetched with npm pack at a
# fixed version (npm checks the tarball against the registry's integrity hash); only its SVG
# files are read, and its licence is kept beside the PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."

version=3.57.0
size=128
icons=(ad-2 armchair arrow-left beach box building-skyscraper check coin confetti crown device-mobile-vibration
       dice-5 gift heart home lock message-circle music package planet player-play refresh settings shirt
       shirt-sport shopping-cart star trophy volume x
       bike car flag-3 rocket run)
out=content/Sprites/Icons

for tool in npm rsvg-convert tar; do
  command -v "$tool" >/dev/null || { echo "icons: $tool is missing (./scripts/setup.sh installs rsvg-convert)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@tabler/icons@$version" >/dev/null)
members=(package/LICENSE)
for name in "${icons[@]}"; do members+=("package/icons/outline/$name.svg"); done
tar -xzf "$work"/tabler-icons-"$version".tgz -C "$work" "${members[@]}"

mkdir -p "$out"
for name in "${icons[@]}"; do
  svg="$work/package/icons/outline/$name.svg"
  # The strokes are drawn in currentColor: white, so the image's colour tints them.
  sed 's/currentColor/#ffffff/g' "$svg" > "$work/$name.svg"
  rsvg-convert -w "$size" -h "$size" "$work/$name.svg" -o "$out/$name.png"
done
cp "$work/package/LICENSE" "$out/LICENSE"
printf 'Icons from @tabler/icons %s (https://tabler.io/icons), MIT licence (LICENSE), rasterised by scripts/icons.sh.\n' \
  "$version" > "$out/SOURCE.txt"
echo "icons: ${#icons[@]} icons in $out"
