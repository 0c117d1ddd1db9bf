#!/usr/bin/env bash
# Purchases are all or nothing: the game is killed (SIGKILL) at random moments while it buys gold
# packs with gems, gold with premium credits and energy with premium credits over and over; after
# every kill the stored profile must hold exactly the goods of the prices taken:
#   Coin = 20 × gems spent + 125 × credits spent on gold, Energy − 30 = credits spent on energy.
# usage: kill_loop.sh QUILLON QUILLON_RECORDS [KILLS]
set -u
game=$1 records=$2 kills=${3:-200}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
data=$dir/data
script=$dir/buy.qs
G0=100000 I0=100000

{
    echo "expect-scene StartGame"
    echo "tap TapToPlay"
    echo "frames 3"
    for _ in $(seq 1 400); do
        echo "tap actionShopMenuGame"; echo "frames 2"
        echo "tap PressBuyGoldByIndex1"; echo "frames 1"
        echo "tap PressOkBuySuccess"; echo "frames 1"
        echo "tap actionBack_MenuShop"; echo "frames 3"
        echo "tap Coin_OnClick"; echo "wait-scene BuyCoin 5"; echo "frames 1"
        echo "tap buy_OnClick2"; echo "frames 2"
        echo "tap BtnNo"; echo "frames 1"
        echo "tap Energy_OnClick"; echo "wait-scene BuyEnergy 5"; echo "wait 0.2"
        echo "tap Buy_OnClick"; echo "frames 2"
        echo "tap BtnNo"; echo "frames 1"
    done
} > "$script"
printf 'set-record PlayerDb Gem %s\nset-record PlayerDb IAP %s\n' $G0 $I0 > "$dir/setup.qs"
"$game" --headless --data-dir "$data" --script "$dir/setup.qs" > /dev/null 2>&1 || { echo "setup failed"; exit 1; }

field() { sed -n "s:.*<$1>\(-\?[0-9]*\)</$1>.*:\1:p" <<< "$2"; }
bought=0
for i in $(seq 1 "$kills"); do
    "$game" --headless --data-dir "$data" --script "$script" > /dev/null 2>&1 &
    pid=$!
    sleep "0.$(( RANDOM % 60 + 5 ))"
    kill -KILL "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    xml=$("$records" decrypt "$data/com.Tavro.Quillon.PlayerDb.xml" 2>&1) || { echo "kill $i: the profile cannot be read: $xml"; exit 1; }
    coin=$(field Coin "$xml") gem=$(field Gem "$xml") iap=$(field IAP "$xml") energy=$(field Energy "$xml")
    onEnergy=$(( energy - 30 ))
    onGold=$(( I0 - iap - onEnergy ))
    want=$(( 20 * (G0 - gem) + 125 * onGold ))
    if [ "$coin" != "$want" ] || [ "$onGold" -lt 0 ] || [ "$onEnergy" -lt 0 ] || [ $(( onGold % 20 )) != 0 ]; then
        echo "kill $i: inconsistent profile: Coin $coin (want $want), Gem $gem, IAP $iap, Energy $energy"
        exit 1
    fi
    bought=$(( G0 - gem ))
done
echo "$kills kills, every restart consistent (last state: $(( bought / 25 )) gold packs, Coin $coin, IAP $iap, Energy $energy)"
