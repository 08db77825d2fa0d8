"""Every .phh and .phhs file in the folder must be TOML that Python's own reader accepts, with the
fields the format requires and one entry per player in each per-player list."""
import pathlib
import sys
import tomllib

REQUIRED = ("variant", "antes", "blinds_or_straddles", "min_bet", "starting_stacks", "actions")
PER_PLAYER = ("antes", "blinds_or_straddles", "starting_stacks", "seats", "players", "finishing_stacks", "winnings")


def check_hand(name, hand):
    for field in REQUIRED:
        assert field in hand, f"{name}: no {field}"
    assert hand["variant"] == "NT", f"{name}: variant {hand['variant']}"
    players = len(hand["starting_stacks"])
    for field in PER_PLAYER:
        if field in hand:
            assert len(hand[field]) == players, f"{name}: {field} has {len(hand[field])} entries, not {players}"
    dealt = [a for a in hand["actions"] if a.startswith("d dh ")]
    assert len(dealt) == players, f"{name}: {len(dealt)} players dealt, not {players}"


def main(folder):
    files = sorted(pathlib.Path(folder).glob("*.phh*"))
    assert files, f"no .phh files in {folder}"
    for path in files:
        with path.open("rb") as stream:
            document = tomllib.load(stream)
        hands = document.values() if path.suffix == ".phhs" else [document]
        for number, hand in enumerate(hands, 1):
            check_hand(f"{path.name} hand {number}", hand)
    print(f"{len(files)} file(s) read as TOML")


if __name__ == "__main__":
    main(sys.argv[1])
