# Every language, as a new player meets it: the language screen lists all
# five, and picking one shows the profile screen, the title, the options,
# the player screen again, level 1's first hint and the pause menu with
# that language's words (the rows of each menu are compared with the lines
# of its game/<language>.lang). Every screen is also saved as a picture in
# the work folder, for a look by eye.
. "$(dirname "$0")/common.inc" "$@"
copy_run_folder
cd "$WORK"

# Rows are 32 high. Language rows from y 160 (five files, sorted), profile
# rows from y 130, title and options rows from y 160, pause rows from y 250.
row() { echo $(($1 + 32 * $2 + 16)); }

index=0
for language in deutsch english espanol francais italiano; do
    rm -rf run/user
    mkdir -p run/user "$language"
    cat > "$language/walk.script" <<SCRIPT
5 state $language/language.json
5 shot $language/language.png
6 mouse 320 $(row 160 $index)
6 click left 5
14 state $language/profile-new.json
16 mouse 300 $(row 130 0)
16 click left 5
22 type ann
24 key enter
28 mouse 300 $(row 130 0)
28 click left 5
40 state $language/title.json
40 shot $language/title.png
42 mouse 320 $(row 160 1)
42 click left 5
52 state $language/options.json
52 shot $language/options.png
54 mouse 320 $(row 160 6)
54 click left 5
62 mouse 320 $(row 160 2)
62 click left 5
72 state $language/profile.json
72 shot $language/profile.png
74 mouse 300 $(row 130 2)
74 click left 5
84 mouse 320 $(row 160 0)
84 click left 5
90 mouse 320 60
SCRIPT
    index=$((index + 1))
done
