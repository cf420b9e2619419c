"""Measures the game's sounds and prints what it finds, or, for tools/render-sound, levels one of them.

    tools/check-sound                    every clip in assets/sound
    tools/check-sound --sounds DIR       the Ogg files in DIR in place of the game's, such as an older set
    tools/check-sound --pictures DIR     also writes a spectrogram of each clip, and of a few seconds across each
                                         loop's join (with the join itself as a sound), into DIR
    tools/check-sound --level effect|music LOUDNESS IN OUT
                                         brings the sound IN to LOUDNESS, held under the peak allowed, into OUT
                                         (as tools/render-sound does to every clip that it makes)

The tables:
  clips   length (s), sample peak and true peak (dBFS), RMS (dBFS), loudness (LUFS after BS.1770's weighting, as
          played on two sides: for an effect its loudest tenth of a second, about as long as the ear takes to judge a
          sound, and for a loop its gated whole), silence before the first and after the last sample above -60 dBFS
          (ms), DC offset, the larger of the first and last samples, samples at full scale, and the clip whose spectrum
          is nearest, with their difference in dB
  loops   the step at the join beside the largest step the music makes (99.9th centile), the level and the spectrum of
          the last and first seconds beside those of neighbouring seconds elsewhere, the bars, the bars unlike any
          other, the longest run of bars that is heard again, and how alike the two sides are (1 for mono)
  use     each clip that the code or a template names, and where it is played
It ends with the faults found, and exits 1 if there are any.
"""

import argparse
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parent.parent
SOUNDS = ROOT / "assets" / "sound"
RATE = 48000
RECIPES = (SOUNDS / "source" / "recipes.sh").read_text()
LOOPS = set(re.findall(r"^clip (\w+) music", RECIPES, re.M))  # the music, whose loudness is its average
REPEATING = {  # effects that end as a loop, as the game plays them: their joins are checked too
    name
    for name, body in re.findall(r"^(\w+)\(\) \{(.*?)^\}", RECIPES, re.M | re.S)
    if re.search(r"^\s*loop ", body, re.M)
} - LOOPS

# What counts as a fault.
CEILING = -1.7  # dBFS: where the levelling holds the peaks, since the encoder raises some of them a little
MAX_PEAK = -0.9  # dBFS
MAX_END = 0.01  # the first and last samples of a clip that is not looped, or it clicks as it starts or stops
EFFECT_SPREAD = 2.5  # LU: how far an effect may stand from the median of the effects
MUSIC_UNDER = (5.0, 10.0)  # LU: how far the loops' average stands under the effects' loudest tenth of a second
MAX_HEAD_MS = 5.0  # before the sound: it would be late
MAX_TAIL_MS = 25.0  # after it: the encoder leaves its noise there, near -60 dBFS
MAX_DC = 0.002
NEAR_DB = 2.5  # spectra nearer than this, of clips of like length, are the same sound
MIN_LOOP_SECONDS = 30.0
MIN_CORRELATION = 0.3  # between the two sides of a stereo clip, or its mix to mono cancels


def sox(*args, **kwargs):
    return subprocess.run(["sox", "-V1", *map(str, args)], check=True, capture_output=True, **kwargs).stdout


def soxi(option, path):
    return subprocess.run(["soxi", option, str(path)], check=True, capture_output=True, text=True).stdout.strip()


def decode(path, *effects, rate=RATE):
    """The samples, as (frames, channels), at RATE, or at the file's own rate if RATE is None."""
    raw = sox(path, "-t", "f32", "-", *(("rate", "-v", rate) if rate else ()), *effects)
    return np.frombuffer(raw, dtype="<f4").reshape(-1, int(soxi("-c", path))).astype(np.float64)


def true_peak(path):
    """The peak between the samples too, where a converter may clip, from four times the rate."""
    stats = subprocess.run(["sox", "-V1", str(path), "-n", "rate", "192000", "stats"], check=True, capture_output=True,
                           text=True).stderr
    return float(re.search(r"^Pk lev dB\s+(\S+)", stats, re.M)[1])


def db(value):
    return 20 * np.log10(max(value, 1e-10))


# The weighting of BS.1770 at 48 kHz: a shelf, then a high-pass. Run by sox, which is faster than Python.
K_WEIGHTING = (
    ("biquad", 1.53512485958697, -2.69169618940638, 1.19839281085285, 1, -1.69065929318241, 0.73248077421585),
    ("biquad", 1.0, -2.0, 1.0, 1, -1.99004745483398, 0.99007225036621),
)


def weighted(path):
    """The samples as the ear weighs them, on two sides: the game plays a mono clip on both, which is 3 dB louder."""
    effects = ["gain", -12]  # room for the shelf, since sox clips between effects
    for stage in K_WEIGHTING:
        effects += stage
    samples = decode(path, *effects) * 10 ** (12 / 20)
    return np.repeat(samples, 2, axis=1) if samples.shape[1] == 1 else samples


def loudness_blocks(samples, seconds=0.4, overlap=0.75):
    """The loudness of each block, in LUFS."""
    size = int(seconds * RATE)
    hop = max(1, int(size * (1 - overlap)))
    if len(samples) < size:
        samples = np.vstack([samples, np.zeros((size - len(samples), samples.shape[1]))])
    power = (samples**2).sum(axis=1)  # the channels add, each weighted 1
    sums = np.concatenate([[0], np.cumsum(power)])
    starts = np.arange(0, len(samples) - size + 1, hop)
    return -0.691 + 10 * np.log10(np.maximum((sums[starts + size] - sums[starts]) / size, 1e-12))


def effect_loudness(samples):
    return float(loudness_blocks(samples, seconds=0.1).max())


def integrated(samples):
    blocks = loudness_blocks(samples)
    blocks = blocks[blocks > -70]
    power = 10 ** ((blocks + 0.691) / 10)
    relative = -0.691 + 10 * np.log10(power.mean()) - 10
    return -0.691 + 10 * np.log10(power[blocks > relative].mean())


EDGES = np.geomspace(40, 18000, 37)  # a third of an octave each


def band_spectrum(mono, size=2048):
    """The power in each band, in dB, averaged over the sound."""
    if len(mono) < size:
        mono = np.concatenate([mono, np.zeros(size - len(mono))])
    hop = size // 2
    frames = np.lib.stride_tricks.sliding_window_view(mono, size)[::hop] * np.hanning(size)
    power = (np.abs(np.fft.rfft(frames, axis=1)) ** 2).mean(axis=0)
    freqs = np.fft.rfftfreq(size, 1 / RATE)
    bands = [power[(freqs >= lo) & (freqs < hi)].sum() for lo, hi in zip(EDGES[:-1], EDGES[1:])]
    return 10 * np.log10(np.maximum(bands, 1e-12))


def shape(spectrum):
    """A spectrum without its level, so that a quieter copy is still the same sound. Bands far below the loudest
    ones are raised to a floor, since how little there is in them is not heard."""
    floor = spectrum.max() - 50
    spectrum = np.maximum(spectrum, floor)
    return spectrum - spectrum.mean()


def spectrum_distance(a, b):
    return float(np.sqrt(((shape(a) - shape(b)) ** 2).mean()))


def silent_ends(samples, threshold=10 ** (-60 / 20)):
    loud = np.flatnonzero(np.abs(samples).max(axis=1) > threshold)
    if not len(loud):
        return len(samples) / RATE * 1000, 0.0
    return loud[0] / RATE * 1000, (len(samples) - 1 - loud[-1]) / RATE * 1000


def bar_seconds(name):
    """The length of a bar of the clip's score, from its metre and tempo."""
    score = SOUNDS / "source" / f"{name}.abc"
    if not score.exists():
        return None
    text = score.read_text()
    metre = re.search(r"^M:(\d+)/(\d+)", text, re.M)
    tempo = re.search(r"^Q:(\d+)/(\d+)=(\d+)", text, re.M)
    if not metre or not tempo:
        return None
    beats_of_tempo = int(metre[1]) / int(metre[2]) / (int(tempo[1]) / int(tempo[2]))
    return beats_of_tempo * 60 / int(tempo[3])


def repetition(mono, bar):
    """How many bars the loop has, how many of them sound unlike any other, and the longest run of bars that is heard
    again note for note somewhere else."""
    size = int(bar * RATE)
    count = len(mono) // size
    if count < 2:
        return count, count, 0
    # Each bar as a coarse spectrogram: eight slices of its bands, so that the order of its notes counts.
    prints = []
    for i in range(count):
        slices = np.array_split(mono[i * size : (i + 1) * size], 8)
        prints.append(np.concatenate([band_spectrum(s, 1024) for s in slices]))
    prints = np.array(prints)
    prints = np.maximum(prints, prints.max() - 60)
    distance = np.sqrt(((prints[:, None, :] - prints[None, :, :]) ** 2).mean(axis=2))
    same = distance < 3.0  # dB: what reverb tails and the player's chance leave of a repeat
    distinct, seen = 0, np.zeros(count, bool)
    for i in range(count):
        if not seen[i]:
            distinct += 1
            seen |= same[i]
    longest = 0
    for shift in range(1, count):  # the loop wraps, so the runs may too
        run = 0
        for i in range(2 * count):
            run = run + 1 if same[i % count, (i + shift) % count] else 0
            longest = max(longest, min(run, count - shift))
    return count, distinct, longest


def join_report(samples, name, pictures):
    """The seam: the step from the last frame to the first, and how the seconds around it compare."""
    steps = np.abs(np.diff(samples, axis=0)).max(axis=1)
    seam = float(np.abs(samples[0] - samples[-1]).max())
    usual = float(np.quantile(steps, 0.999))
    second = RATE
    mono = samples.mean(axis=1)
    levels = [db(np.sqrt((mono[i : i + second] ** 2).mean())) for i in range(0, len(mono) - second + 1, second)]
    neighbours = np.abs(np.diff(levels))
    level_step = abs(levels[-1] - levels[0]) if len(levels) > 1 else 0.0
    spectra = [band_spectrum(mono[i : i + 2 * second]) for i in range(0, len(mono) - 2 * second + 1, 2 * second)]
    spectral_neighbours = [spectrum_distance(a, b) for a, b in zip(spectra, spectra[1:])]
    spectral_step = spectrum_distance(band_spectrum(mono[-2 * second :]), band_spectrum(mono[: 2 * second]))
    if pictures:
        across = np.vstack([samples[-3 * second :], samples[: 3 * second]])
        path = pictures / f"{name}-join.wav"
        write_wav(path, across)
        spectrogram(path, pictures / f"{name}-join.png", f"{name}: 3 s before and after the join")
    return {
        "seam": seam,
        "usual": usual,
        "level_step": level_step,
        "level_usual": float(np.median(neighbours)) if len(neighbours) else 0.0,
        "level_most": float(neighbours.max()) if len(neighbours) else 0.0,
        "spectral_step": spectral_step,
        "spectral_usual": float(np.median(spectral_neighbours)) if spectral_neighbours else 0.0,
        "spectral_most": float(max(spectral_neighbours)) if spectral_neighbours else 0.0,
    }


def running_min(values, width):
    """The least of each run of WIDTH values, centred on each value: by doubling, which is quick enough in numpy."""
    span = 1
    result = np.concatenate([np.ones(width // 2), values, np.ones(width)])
    while span * 2 <= width:
        result = np.minimum(result, np.concatenate([result[span:], np.ones(span)]))
        span *= 2
    if span < width:
        result = np.minimum(result, np.concatenate([result[width - span :], np.ones(width - span)]))
    return result[: len(values)]


def limit(samples, ceiling, rate):
    """Holds the peaks under CEILING with a gain that dips smoothly around them, over 10 ms on either side, so that
    what is brought up keeps its shape and nothing distorts."""
    peak = np.abs(samples).max(axis=1)
    wanted = np.minimum(1, ceiling / np.maximum(peak, 1e-9))
    if wanted.min() >= 1:
        return samples
    width = int(0.01 * rate) | 1
    held = running_min(wanted, 2 * width)  # every value within a width of a peak is at most its gain
    kernel = np.ones(width) / width
    gain = np.convolve(np.concatenate([np.ones(width), held, np.ones(width)]), kernel, "same")[width:-width]
    return samples * gain[:, None]


def level(kind, target, source, destination):
    """Brings SOURCE to TARGET loudness, limited where it would pass the ceiling, and writes it as 32-bit floats."""
    rate = int(soxi("-r", source))
    samples = decode(source, rate=None)
    ceiling, boost, peak = 10 ** (CEILING / 20), 0.0, np.abs(samples).max()
    with tempfile.TemporaryDirectory() as work:
        for _ in range(20):  # each step loses a little to the limiting
            path = Path(work) / "try.wav"
            write_wav(path, samples, rate, "-e", "floating-point", "-b", 32)
            k = weighted(path)
            loudness = integrated(k) if kind == "music" else effect_loudness(k)
            if abs(loudness - target) < 0.05 and np.abs(samples).max() <= ceiling * 1.0001:
                break
            samples = limit(samples * 10 ** ((target - loudness) / 20), ceiling, rate)
            boost += target - loudness
    write_wav(destination, samples, rate, "-e", "floating-point", "-b", 32)
    final = db(np.abs(samples).max())
    print(f"{loudness:.1f} LUFS, peak {final:.1f} dBFS, limited by {db(peak) + boost - final:.1f} dB", file=sys.stderr)


def write_wav(path, samples, rate=RATE, *encoding):
    encoding = encoding or ("-b", 16)
    subprocess.run(
        ["sox", "-V1", "-t", "f32", "-r", str(rate), "-c", str(samples.shape[1]), "-", *map(str, encoding), str(path)],
        input=samples.astype("<f4").tobytes(),
        check=True,
    )


def spectrogram(source, picture, title):
    sox(source, "-n", "remix", "-", "spectrogram", "-x", 800, "-y", 257, "-z", 90, "-t", title, "-o", picture)


def clip_names_in_code():
    """Every clip that the code declares, and every clip that a template names."""
    names = {}
    for path in sorted((ROOT / "src").rglob("*.[ch]*")):
        for match in re.finditer(r'AudioClip\s+\w+\{"(\w+)"\}', path.read_text()):
            names.setdefault(match[1], set()).add(str(path.relative_to(ROOT)))
    for path in (ROOT / "assets" / "templates").rglob("*.xml"):
        for match in re.finditer(r'(?:clip|Clip|sound)="(\w+)"', path.read_text()):
            if (SOUNDS / f"{match[1]}.ogg").exists() or not (ROOT / "assets" / "clips" / f"{match[1]}.xml").exists():
                names.setdefault(match[1], set()).add(str(path.relative_to(ROOT)))
    return names


def clips_played_in_code(names):
    """Where each of NAMES is played: the code that hands it to the audio manager, or the template that names it."""
    played = {}
    for path in sorted((ROOT / "src").rglob("*.[ch]*")):
        text = path.read_text()
        for name in names:
            if re.search(rf"(&MusicManager::|\bmusic\.|\(){name}\b", text):
                played.setdefault(name, set()).add(str(path.relative_to(ROOT)))
    for name, where in names.items():
        played.setdefault(name, set()).update(w for w in where if w.endswith(".xml"))
    return {name: where for name, where in played.items() if where}


def main():
    parser = argparse.ArgumentParser(
        prog="tools/check-sound", description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("--sounds", type=Path, default=SOUNDS, help="where the Ogg files are")
    parser.add_argument("--pictures", type=Path, help="where to write the spectrograms")
    parser.add_argument("--level", nargs=4, metavar=("KIND", "LOUDNESS", "IN", "OUT"), help="level a sound")
    args = parser.parse_args()
    if args.level:
        kind, target, source, destination = args.level
        level(kind, float(target), source, destination)
        return 0
    if args.pictures:
        args.pictures.mkdir(parents=True, exist_ok=True)

    faults = []
    files = sorted(args.sounds.glob("*.ogg"))
    rows = {}
    for path in files:
        name = path.stem
        samples = decode(path)
        k = weighted(path)
        music = name in LOOPS
        loud = integrated(k) if music else effect_loudness(k)
        head, tail = silent_ends(samples)
        rows[name] = {
            "seconds": len(samples) / RATE,
            "peak": db(np.abs(samples).max()),
            "true": true_peak(path),
            "rms": db(np.sqrt((samples**2).mean())),
            "loud": loud,
            "head": head,
            "tail": tail,
            "dc": float(np.abs(samples.mean(axis=0)).max()),
            "full": int((np.abs(samples) >= 0.999).any(axis=1).sum()),
            "ends": float(max(np.abs(samples[0]).max(), np.abs(samples[-1]).max())),
            "spectrum": band_spectrum(samples.mean(axis=1)),
            "samples": samples,
        }
        if args.pictures:
            spectrogram(path, args.pictures / f"{name}.png", name)

    effects = [r["loud"] for n, r in rows.items() if n not in LOOPS]
    median = float(np.median(effects))
    print(f"{'clip':15} {'s':>6} {'peak':>6} {'true':>6} {'RMS':>6} {'LUFS':>6} {'head':>5} {'tail':>5} {'DC':>7} "
          f"{'ends':>6} {'full':>4}  nearest")
    for name, r in rows.items():
        others = [(spectrum_distance(r["spectrum"], o["spectrum"]), n) for n, o in rows.items() if n != name]
        distance, nearest = min(others)
        print(
            f"{name:15} {r['seconds']:6.2f} {r['peak']:6.1f} {r['true']:6.1f} {r['rms']:6.1f} {r['loud']:6.1f} "
            f"{r['head']:5.1f} {r['tail']:5.1f} {r['dc']:7.4f} {r['ends']:6.4f} {r['full']:4}  {nearest} {distance:.1f}"
        )
        if max(r["peak"], r["true"]) > MAX_PEAK or r["full"]:
            faults.append(f"{name} peaks at {max(r['peak'], r['true']):.1f} dBFS, {r['full']} samples at full scale")
        if name not in LOOPS | REPEATING and r["ends"] > MAX_END:
            faults.append(f"{name} starts or ends on a step of {r['ends']:.3f}, a click")
        if name not in LOOPS | REPEATING and (r["head"] > MAX_HEAD_MS or r["tail"] > MAX_TAIL_MS):
            faults.append(f"{name} has {r['head']:.0f} ms of silence before it and {r['tail']:.0f} ms after")
        if r["dc"] > MAX_DC:
            faults.append(f"{name} is off centre by {r['dc']:.4f}")
        if name not in LOOPS and abs(r["loud"] - median) > EFFECT_SPREAD:
            faults.append(f"{name} is {r['loud'] - median:+.1f} LU from the effects' median")
        if name in LOOPS and not MUSIC_UNDER[0] <= median - r["loud"] <= MUSIC_UNDER[1]:
            faults.append(f"{name} stands {median - r['loud']:.1f} LU under the effects")
        other = rows[nearest]
        lengths = max(r["seconds"], other["seconds"]) / min(r["seconds"], other["seconds"])
        if distance < NEAR_DB and lengths < 1.25 and name < nearest:
            faults.append(f"{name} and {nearest} sound alike: {distance:.1f} dB apart, of like length")
    print(f"The effects' median loudness is {median:.1f} LUFS.\n")

    print(f"{'loop':15} {'s':>6} {'seam':>6} {'usual':>6} {'lvl dB':>6} {'usual':>5} {'most':>5} "
          f"{'tone dB':>7} {'usual':>5} {'most':>5} {'bars':>4} {'unlike':>6} {'rerun':>5} {'L~R':>5}")
    for name in sorted(LOOPS | REPEATING):
        if name not in rows:
            continue
        r = rows[name]
        j = join_report(r["samples"], name, args.pictures)
        bar = bar_seconds(name)
        bars, distinct, longest = repetition(r["samples"].mean(axis=1), bar) if bar else (0, 0, 0)
        stereo = r["samples"].shape[1] == 2
        alike = float(np.corrcoef(r["samples"].T)[0, 1]) if stereo else 1.0
        print(
            f"{name:15} {r['seconds']:6.2f} {j['seam']:6.3f} {j['usual']:6.3f} {j['level_step']:6.1f} "
            f"{j['level_usual']:5.1f} {j['level_most']:5.1f} {j['spectral_step']:7.1f} {j['spectral_usual']:5.1f} "
            f"{j['spectral_most']:5.1f} {bars:4} {distinct:6} {longest:5} {alike:5.2f}"
        )
        if alike < MIN_CORRELATION:
            faults.append(f"{name} loses itself on a phone's one speaker: its sides correlate by only {alike:.2f}")
        if j["seam"] > max(j["usual"], 0.01):
            faults.append(f"{name} steps by {j['seam']:.3f} at its join, more than the music does")
        if j["level_step"] > max(j["level_most"], 3.0):
            faults.append(f"{name} changes level by {j['level_step']:.1f} dB across its join")
        if j["spectral_step"] > max(j["spectral_most"], 3.0):
            faults.append(f"{name} changes colour by {j['spectral_step']:.1f} dB across its join")
        if name in LOOPS and r["seconds"] < MIN_LOOP_SECONDS:
            faults.append(f"{name} lasts only {r['seconds']:.1f} s")
        if name in LOOPS and bars and distinct < bars / 3:
            faults.append(f"{name} has only {distinct} bars unlike the others, of {bars}")
    print()

    named = clip_names_in_code()
    played = clips_played_in_code(named)
    present = set(rows)
    notes = []
    print("use: where each clip is played")
    for name in sorted(named.keys() | present):
        state = "no file" if name not in present else "not named" if name not in named else ""
        if not state and name not in played:
            state = "never played"
        where = sorted(played.get(name, ()))
        print(f"  {name:15} {state or len(where):12} {', '.join(where[:3])}{' …' if len(where) > 3 else ''}")
        if state == "never played":  # the audio manager names it, and something may yet play it
            notes.append(f"{name}: {state}")
        elif state:
            faults.append(f"{name}: {state}")
    print()

    for note in notes:
        print("NOTE", note)
    for fault in faults:
        print("FAULT", fault)
    print(f"{len(rows)} clips, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
