# The run before settings_overlay.qs (--scene settingMenu): the music goes right down and the
# effects up, then the program ends.
frames 2
expect-text MusicValue "40%"
slide Music 0.1
slide soundFx 0.9
frames 1
expect-public music 0.1
expect-public sound 0.9
expect-text MusicValue "10%"
expect-text soundFxValue "90%"
