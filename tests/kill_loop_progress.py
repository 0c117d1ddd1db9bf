#!/usr/bin/env python3
"""Progress purchases are all or nothing: the game is killed (SIGKILL) at random moments while it
buys stat levels in the upgrade hall, skill levels on the skill list, hero trials (the first of a
kind free, then 5 gems; 5 energy each) and the gun and magic heroes with gems. Every run starts from the same
prepared data; after each kill the game is started once more (so an interrupted change is finished
or dropped) and the stored state must be that of whole purchases only:
  gold spent  = the prices of the stat and skill levels the records hold;
  each stat   = its start value plus the increments of the levels its track holds;
  gems spent  = the prices of the heroes the preferences say are owned + 5 per paid trial;
  energy used = 5 per trial (free trials are the preference flags, paid ones the gems).
usage: kill_loop_progress.py QUILLON QUILLON_RECORDS [KILLS]"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

game, records = sys.argv[1], sys.argv[2]
kills = int(sys.argv[3]) if len(sys.argv) > 3 else 200
C0, G0, E0 = 100000, 1000, 100000
KIND = 1
TRACKS = (1, 2, 3)  # attack, armour, health of the sword hero
SKILLS = (1, 2, 3, 4)
PRICE = {4: 50, 5: 100}
OWNED = {4: "IsBuySuccessSung", 5: "IsBuySuccessPhep"}
TRIED = {4: "IsTrySung", 5: "IsTryPhep"}
QUIET = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def run(data, *args):
    return subprocess.run([game, "--headless", "--offline", "--data-dir", data, "--clock", "2026-01-05 10:00:00", *args], **QUIET).returncode


def record(data, name):
    out = subprocess.run([records, "decrypt", os.path.join(data, "com.Tavro.Quillon." + name + ".xml")], capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError(name + " cannot be read: " + out.stderr.strip())
    return ET.fromstring(out.stdout)


def prefs(data):
    path = os.path.join(data, "preferences.json")
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return json.load(f)


def pref(p, key):
    v = p.get(key, 0)
    return int(v.get("value", 0) if isinstance(v, dict) else v)


def num(node, tag):
    return float(node.find(tag).text)


class State:
    def __init__(self, data):
        profile = record(data, "PlayerDb")
        self.coin, self.gem, self.energy = (int(num(profile, t)) for t in ("Coin", "Gem", "Energy"))
        tracks = record(data, "UpgradePlayers").find("UpgradeList").findall("UpgradePlayerDb")
        self.tracks = {t: tracks[(KIND - 1) * 4 + t - 1] for t in TRACKS}
        kind = record(data, "MCDbs").find("MC").findall("MCDb")[KIND - 1]
        weapon = [i for i in record(data, "ItemDbs").find("ItemDbList").findall("ItemDb")
                  if int(num(i, "TypeItem")) == 0 and int(num(i, "IdMC")) == KIND][0]
        self.stats = {1: num(weapon, "DameAtk"), 2: num(kind, "AMDefault"), 3: num(kind, "HpDefault")}
        skills = record(data, "SkillDbs").find("SkillList").findall("SkillDb")
        self.skills = {s: skills[(KIND - 1) * 4 + s - 1] for s in SKILLS}
        self.prefs = prefs(data)


def track_levels(state, t):
    return int(num(state.tracks[t], "UpLevel"))


def stat_cost(track, start, end):
    prices = [int(num(track, "GoldUpgradeLevel%d" % (l + 1))) if l < 9 else 0 for l in range(end)]
    more = [int(num(track, "UpgradeMoreLevel%d" % (l + 1))) if l < 9 else 0 for l in range(end)]
    return sum(prices[start:end]), sum(more[start:end])


def skill_cost(base, levels):
    price, inc, spent = int(num(base, "CoinUp")), num(base, "CoinupInCrease"), 0
    for _ in range(levels):
        spent += price
        price = int(price + price * inc)
    return spent, price


def check(s0, s):
    problems = []
    spent = 0
    for t in TRACKS:
        start, end = track_levels(s0, t), track_levels(s, t)
        if end < start:
            problems.append("track %d went down" % t)
            continue
        cost, more = stat_cost(s0.tracks[t], start, end)
        spent += cost
        if abs(s.stats[t] - (s0.stats[t] + more)) > 1e-3:
            problems.append("stat %d is %g, its %d levels say %g" % (t, s.stats[t], end, s0.stats[t] + more))
    for k in SKILLS:
        n = int(num(s.skills[k], "UpLevel")) - int(num(s0.skills[k], "UpLevel"))
        cost, price = skill_cost(s0.skills[k], max(n, 0))
        spent += cost
        if n < 0 or int(num(s.skills[k], "CoinUp")) != price:
            problems.append("skill %d: level %d, price %s" % (k, n, s.skills[k].find("CoinUp").text))
    if s.coin != C0 - spent:
        problems.append("Coin %d, the levels bought cost %d (want %d)" % (s.coin, spent, C0 - spent))
    heroes = sum(PRICE[k] for k in OWNED if pref(s.prefs, OWNED[k]) == 1)
    trials = (E0 - s.energy) / 5
    paid = trials - sum(pref(s.prefs, TRIED[k]) for k in TRIED)
    if trials != int(trials) or paid < 0 or s.gem != G0 - heroes - 5 * paid:
        problems.append("Gem %d, Energy %d: heroes %d gems, %g trials of which %g paid" % (s.gem, s.energy, heroes, trials, paid))
    return problems, spent


def script(path):
    lines = ["expect-scene StartGame", "tap TapToPlay", "frames 3", "tap actionUpgradeMenu", "frames 2"]
    for t in TRACKS:
        for _ in range(9):
            lines += ["tap PressUpgrade%d" % t, "frames 1"]
    lines += ["load-scene MainMenu", "frames 3", "tap Skill_OnClick", "wait-scene Skill 5", "frames 2"]
    for k in SKILLS:
        lines += ["tap SkillCanvas/ListPanel/ContentView/Skill%d" % k, "frames 1"]
        for _ in range(8):
            lines += ["tap SkillCanvas/ItemSkillShow/Update_Onclick", "frames 1"]
    # Trials are offered for heroes not owned yet: the gun hero's free one and a paid one, the magic
    # hero's free one (each opens a level), then both are bought.
    for k in (4, 4, 5):
        lines += ["load-scene ChoseCharacter", "frames 3", "tap SelectCharacter%d" % k, "frames 1", "tap PressTry", "frames 5"]
    for k in (4, 5):
        lines += ["load-scene ChoseCharacter", "frames 3", "tap SelectCharacter%d" % k, "frames 1", "tap PressBuy", "frames 2"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    work = tempfile.mkdtemp()
    try:
        template, data = os.path.join(work, "template"), os.path.join(work, "data")
        setup = os.path.join(work, "setup.qs")
        with open(setup, "w") as f:
            f.write("set-record PlayerDb Coin %d\nset-record PlayerDb Gem %d\nset-record PlayerDb Energy %d\nset-record PlayerDb MC %d\n"
                    "set-record UpgradePlayers UpgradeList[0].UpLevel 0\nset-record MCDbs MC[0].IdMC 1\n"
                    "set-record ItemDbs ItemDbList[0].IdItem 1\nset-record SkillDbs SkillList[0].IdSkill 1\n" % (C0, G0, E0, KIND))
        if run(template, "--script", setup) != 0:
            print("setup failed")
            return 1
        s0 = State(template)
        buy = os.path.join(work, "buy.qs")
        script(buy)
        # The whole run unkilled: every purchase made, and how long it takes.
        shutil.copytree(template, data)
        began = time.monotonic()
        run(data, "--script", buy)
        whole = time.monotonic() - began
        full = State(data)
        full_problems, full_spent = check(s0, full)
        if full_problems or full.gem != G0 - 150 - 5 or full.energy != E0 - 15:
            print("the unkilled run is wrong: %s" % (full_problems or "nothing bought"))
            return 1
        partial = 0
        for i in range(1, kills + 1):
            shutil.rmtree(data)
            shutil.copytree(template, data)
            child = subprocess.Popen([game, "--headless", "--offline", "--data-dir", data, "--clock", "2026-01-05 10:00:00", "--script", buy],
                                     **QUIET)
            time.sleep(random.uniform(0.02, min(whole * 1.05, 1.0)))
            child.send_signal(signal.SIGKILL)
            child.wait()
            run(data, "--frames", "2")  # the restart
            try:
                problems, spent = check(s0, State(data))
            except (RuntimeError, AttributeError, IndexError) as e:
                problems, spent = [str(e)], 0
            if problems:
                print("kill %d: inconsistent state after restart: %s" % (i, "; ".join(problems)))
                return 1
            partial += 0 < spent < full_spent
        print("%d kills, every restart consistent (%d of them in the middle of the purchases; an unkilled run takes %.2f s)"
              % (kills, partial, whole))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


sys.exit(main())
