#!/usr/bin/env bash
# Draws the sample course's own pictures with ImageMagick (and the metafiles with
# metafichiers.py): those of the program folder into ../files, those found only on the disc
# into ../disc/ZORVDATA. Run from this folder; the results are kept in the tree.
set -euo pipefail
files=../files
disc=../disc/ZORVDATA
mkdir -p "$files" "$disc"

# A prism splitting a white beam into the colours of the spectrum.
convert -size 200x150 xc:'#101830' \
    -stroke white -strokewidth 3 -draw "line 0,95 78,80" \
    -stroke none -fill '#a0c8e8' -draw "polygon 100,20 50,125 150,125" \
    -stroke '#406080' -strokewidth 1 -fill none -draw "polygon 100,20 50,125 150,125" \
    -strokewidth 2 \
    -stroke '#ff2020' -draw "line 122,78 199,60" \
    -stroke '#ff9020' -draw "line 122,80 199,72" \
    -stroke '#ffff30' -draw "line 123,82 199,84" \
    -stroke '#30d030' -draw "line 123,84 199,96" \
    -stroke '#3060ff' -draw "line 124,86 199,108" \
    -stroke '#9030e0' -draw "line 124,88 199,120" \
    -strip "$files/prisme.gif"

# A pendulum: support, thread, bob and the arc it swings along.
convert -size 160x200 xc:white \
    -fill '#806040' -draw "rectangle 20,8 140,16" \
    -stroke '#202020' -strokewidth 1 -draw "line 80,16 120,150" \
    -stroke '#a0a0a0' -draw "line 80,16 80,160" \
    -fill none -stroke '#4060c0' -strokewidth 1 -draw "arc 0,-54 160,176 50,130" \
    -stroke none -fill '#c03020' -draw "circle 120,150 120,136" \
    -strip BMP3:"$files/pendule.bmp"

# A small bulb, as an icon.
convert -size 32x32 xc:none \
    -fill '#ffe040' -stroke '#806000' -draw "circle 16,13 16,3" \
    -fill '#909090' -stroke '#404040' -draw "rectangle 11,22 21,29" \
    "$files/ampoule.ico"

# An Erlenmeyer flask half full of a blue solution: on the disc only.
convert -size 140x170 xc:white \
    -fill '#e8f0f8' -stroke '#303030' -strokewidth 2 \
    -draw "polygon 55,10 85,10 85,60 130,160 10,160 55,60" \
    -stroke none -fill '#3070d0' -draw "polygon 33,110 107,110 129,158 11,158" \
    -stroke '#303030' -fill none -draw "line 50,10 90,10" \
    -quality 90 -strip "$disc/erlenmeyer.jpg"

# An atom: nucleus and three electron orbits: on the disc only.
convert -size 150x150 xc:white -fill none -stroke '#2050a0' -strokewidth 2 \
    -draw "ellipse 75,75 65,22 0,360" \
    -draw "translate 75,75 rotate 60 ellipse 0,0 65,22 0,360" \
    -draw "translate 75,75 rotate -60 ellipse 0,0 65,22 0,360" \
    -stroke none -fill '#d03030' -draw "circle 75,75 75,64" \
    -fill '#20a020' -draw "circle 140,75 140,69" \
    -strip "$disc/atome.gif"

python3 metafichiers.py "$files" "$disc"
