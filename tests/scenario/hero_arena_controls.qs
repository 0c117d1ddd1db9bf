# args: --scene HeroArena
# The hero on the practice field (no level controller holds it): it lands, runs right under the
# stick, jumps once on "Jump" and a second press in the air does not lift it again; the keyboard
# "Jump" and the on-screen button are the same button.
expect-tag Player 1
wait 1.5
expect-pos tag:Player y <0.1
expect-pos tag:Player x -3
axis 1
wait 1
expect-pos tag:Player x >1.5
axis 0
wait 0.3
click Jump
wait 0.25
expect-pos tag:Player y >1.2
click Jump
wait 0.5
expect-pos tag:Player y <2
wait 1.5
expect-pos tag:Player y <0.1
tap btnJump
wait 0.3
expect-pos tag:Player y >1.2
