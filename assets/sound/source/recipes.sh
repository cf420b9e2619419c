# How every clip is made. tools/render-sound defines the words used here, and renders them.
# Loudness is in LUFS, as tools/check-sound measures it: an effect's loudest tenth of a second, and the music's average.
# Effects stand at -14, those that come in bursts or go on and on a little lower, and the music well under them.

# Shared sounds

# clack START LEVEL PITCH: two small metal parts meeting.
clack() {
    strike "$1" "$2" 0.06 whitenoise bandpass $(($3 * 2)) 1q
    strike "$1" $(($2 - 3)) 0.18 "sine $3"
    strike "$1" $(($2 - 6)) 0.14 "sine $(($3 * 233 / 100))"
    strike "$1" $(($2 - 4)) 0.12 "triangle $(($3 / 3))-$(($3 / 5))"
}

# chime START LEVEL LENGTH PITCH: a small bright bell.
chime() {
    strike "$1" "$2" "$3" "sine $4"
    strike "$1" $(($2 - 10)) "$(calc "$3 * 0.6")" "sine $(($4 * 2 + 3))"
    strike "$1" $(($2 - 16)) "$(calc "$3 * 0.3")" "sine $(($4 * 42 / 10))"
}

# blow START LEVEL PITCH: a hit on a body, with enough overtones for a phone's speaker.
blow() {
    strike "$1" "$2" 0.45 "sine $3-30" overdrive 26 0 lowpass 1200
    strike "$1" $(($2 - 2)) 0.22 pinknoise bandpass $(($3 * 4)) 0.8q
}

# bark START LEVEL LENGTH PITCH: a rough voice that leaps up and falls, through the resonances of a muzzle.
bark() {
    local muzzle=(equalizer 620 2q 9 equalizer 1350 3q 10 equalizer 2600 4q 6 highpass 220 lowpass 3400)
    swell "$1" $(($2 - 3)) 0.05 "sawtooth $(($4 * 6 / 10))-$4" "${muzzle[@]}"
    swell "$(calc "$1 + 0.015")" "$2" "$3" "sawtooth $4-$(($4 / 2))" tremolo 73 55 overdrive 18 "${muzzle[@]}"
    swell "$1" $(($2 - 4)) "$3" pinknoise tremolo 73 60 "${muzzle[@]}"
    swell "$1" $(($2 - 12)) "$3" "sine $(($4 / 2))-$(($4 / 4))"
}

# Weapons

clip sfxShot effect -15
sfxShot() { # Dull on top and over before the next one, since several guards fire it five times a second.
    strike 0 -3 0.05 whitenoise bandpass 2400 0.7q lowpass 6000
    strike 0 0 0.28 pinknoise bandpass 900 0.6q overdrive 30 0 lowpass 3800
    strike 0 -5 0.26 'sine 340-35' overdrive 22 0
    strike 0.02 -17 0.36 pinknoise bandpass 500 1q
    mix
    once
}

clip sfxDroneShoot effect -14
sfxDroneShoot() {
    strike 0 -12 0.03 whitenoise bandpass 4000 1q
    swell 0 0 0.12 'triangle 2100-420'
    swell 0 -9 0.14 'sawtooth 1070-200' lowpass 2800
    mix echo 1 1 55 0.2
    once
}

clip sfxReload1 effect -14
sfxReload1() { # A pistol: the slide goes back and snaps home.
    clack 0 -3 1250
    swell 0.02 -12 0.1 whitenoise bandpass 2600 2q tremolo 70 70
    clack 0.14 0 1650
    clack 0.16 -3 1100
    mix reverb 20 60 25
    once
}

clip sfxReload2 effect -14
sfxReload2() { # A pump gun: lower, slower and in two strokes.
    swell 0 -7 0.09 whitenoise bandpass 1400 1.5q tremolo 55 80
    clack 0.06 -2 760
    swell 0.16 -5 0.09 whitenoise bandpass 1900 1.5q tremolo 65 80
    clack 0.23 0 980
    blow 0.23 -4 170
    mix reverb 20 60 25
    once
}

clip sfxAtk1 effect -14
sfxAtk1() { # A slash.
    swell 0 -4 0.09 whitenoise bandpass 2400 1.2q lowpass 7000
    swell 0.035 -3 0.13 whitenoise bandpass 4800 2q lowpass 9000
    blow 0.05 0 200
    strike 0.05 -13 0.7 'sine 3320-3200'
    strike 0.05 -17 0.5 'sine 5150-5000'
    mix reverb 20 60 30
    once
}

clip sfxAtk2 effect -14
sfxAtk2() { # A stab.
    swell 0 -5 0.06 whitenoise bandpass 1600 1.2q lowpass 6000
    strike 0.035 -3 0.14 whitenoise bandpass 3300 1q lowpass 8000
    blow 0.035 0 160
    swell 0.05 -7 0.14 pinknoise bandpass 1100 1.5q tremolo 48 90
    strike 0.035 -15 0.45 'sine 2480-2300'
    mix reverb 20 60 30
    once
}

clip sfxAtk3 effect -14
sfxAtk3() { # Two quick cuts, the first the harder, since the kill is at once.
    swell 0 -4 0.07 whitenoise bandpass 3900 1.8q lowpass 9000
    blow 0.025 0 260
    swell 0.09 -5 0.11 whitenoise bandpass 2700 1.6q lowpass 8000
    blow 0.12 -4 185
    strike 0.12 -13 0.75 'sine 4150-4050'
    strike 0.12 -16 0.6 'sine 2790-2720'
    mix reverb 20 60 30
    once
}

clip sfxBigExplore effect -14
sfxBigExplore() { # Most of it is over in half a second, since bosses fire it as their cannon.
    strike 0 -4 0.2 whitenoise lowpass 5000
    strike 0 0 1.8 pinknoise lowpass 1700 overdrive 32 0 lowpass 3000
    strike 0 -2 1.2 'sine 130-14' overdrive 24 0
    swell 0.02 -7 1.2 brownnoise lowpass 320 tremolo 13 40
    strike 0.14 -17 1.8 pinknoise bandpass 2200 1q tremolo 23 90 tremolo 37 70
    mix overdrive 20 0 gain -12 reverb 40 70 70
    once
}

# Bodies

clip sfxEnemyDie effect -14
sfxEnemyDie() { # A comic "hup" with no pain in it, because a freed hostage makes it too.
    local mouth=(equalizer 560 3q 14 equalizer 1050 4q 12 equalizer 2500 5q 8 highpass 160 lowpass 2600)
    swell 0 -13 0.06 pinknoise "${mouth[@]}"
    swell 0.015 -2 0.07 'sawtooth 190-260' "${mouth[@]}"
    swell 0.045 0 0.16 'sawtooth 260-150' "${mouth[@]}"
    blow 0.19 -6 140
    mix reverb 20 60 30
    once
}

clip sfxPlayerDie effect -14
sfxPlayerDie() {
    blow 0 0 190
    swell 0 -11 0.6 'sawtooth 520-65' lowpass 1300 tremolo 17 50
    score 0.06 -1
    mix trim 0 2.2 fade h 0 2.2 0.8
    once
}

clip dogAttack effect -14
dogAttack() { # A snarl, and the teeth meeting soon after, since it is played as the bite hurts.
    swell 0 -2 0.1 'sawtooth 130-210' tremolo 38 90 overdrive 24 equalizer 900 2q 9 highpass 200 lowpass 2800
    swell 0 -7 0.1 pinknoise bandpass 1700 1q tremolo 38 90
    bark 0.02 -2 0.09 470
    strike 0.07 0 0.06 whitenoise bandpass 2800 2q
    blow 0.07 -2 240
    mix reverb 20 60 30
    once
}

clip dogBark effect -16
dogBark() { # Unevenly spaced and pitched, so that the repeat is hard to hear.
    bark 0 0 0.15 450
    bark 0.27 -1 0.16 410
    bark 0.86 0 0.18 470
    bark 1.5 -2 0.13 430
    bark 1.73 -1 0.13 460
    bark 1.99 -1 0.18 390
    mix reverb 30 60 40
    loop 2.7
}

# Warnings

clip sfxAlram effect -14
sfxAlram() { # Three rising whoops.
    local start
    for start in 0 0.3 0.6; do
        swell $start 0 0.29 'square 560-1050' lowpass 2400
        swell $start -7 0.29 'sawtooth 283-529' lowpass 1800
    done
    mix reverb 40 50 60
    once
}

clip sfxTictoc effect -15
sfxTictoc() {
    local start
    for start in 0.002 0.502; do
        clack $start -2 1900
        swell $start -9 0.06 'sine 1568'
    done
    for start in 0.252 0.752; do
        clack $start -2 1150
        strike $start -2 0.22 'sine 784'
    done
    mix reverb 15 60 20
    loop 1
}

# Buttons and rewards

clip sfxClickButton effect -15
sfxClickButton() { # Its tone is held a moment, on the same glide, or it is all edge and sounds quieter than it is.
    strike 0 -10 0.02 whitenoise bandpass 3200 1q
    strike 0 0 0.16 'sine 620-1500'
    swell 0 -3 0.045 'sine 620-795'
    strike 0 -6 0.12 'triangle 330-200'
    mix
    once
}

clip sfxEatItem effect -14
sfxEatItem() { # A bubble and a glint: brief, because pickups come in clusters.
    swell 0 0 0.07 'sine 440-1175'
    chime 0.05 -1 0.4 1760
    mix reverb 20 50 30
    once
}

clip sfxGetCoin effect -14
sfxGetCoin() { # A handful of coins landing.
    clack 0 -9 2600
    chime 0 -3 0.4 1760
    chime 0.055 -4 0.4 2349
    chime 0.1 -5 0.4 2093
    clack 0.16 -11 3100
    chime 0.16 0 0.9 2794
    chime 0.16 -5 0.9 1397
    mix reverb 30 40 40
    once
}

clip sfxGetItem effect -14
sfxGetItem() {
    swell 0 -9 0.08 'sine 290-700'
    score 0 0
    swell 0.12 -24 0.7 whitenoise bandpass 8000 2q tremolo 19 70
    mix trim 0 1.6 fade h 0 1.6 0.9
    once
}

clip sfxWin effect -14
sfxWin() {
    score 0 0
    mix trim 0 1.9 fade h 0 1.9 0.8
    once
}

# Music

clip winMusic effect -14
winMusic() {
    score 0 0
    mix trim 0 4.8 fade h 0 4.8 1.2
    once
}

clip BGMusic music -21
BGMusic() {
    score 0 0
    mix
    loop '40 * 4 * 60 / 105' # 40 bars of 4 beats, at 105 a minute
}

clip levelMusic music -22
levelMusic() {
    score 0 0
    mix
    loop '40 * 4 * 60 / 112'
}

# The wheel's pointer slips off a peg.
clip sfxWheelTick effect -16
sfxWheelTick() { # With a little body of plastic, and its tone held a moment as the button's is.
    strike 0 0 0.16 'sine 1250-950'
    swell 0 -3 0.03 'sine 1250-1187'
    strike 0 -7 0.05 'sine 2900'
    strike 0 -9 0.025 whitenoise bandpass 3500 1q
    strike 0 -6 0.12 'triangle 420-260'
    mix
    once
}
