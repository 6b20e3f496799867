"""Makes the packaged game tables from the sheets in assets/tables/."""

from economy import Economy
from pipeline.tables import read_english_texts, read_rows

DATA_FOLDER = "Assets/_Ko19/Data"

# Each column of chat_comments.csv, and the code in the name of its file.
CHAT_LANGUAGES = {
    "English": "en",
    "German": "de",
    "French": "fr",
    "Russian": "ru",
    "Vietnamese": "vi",
    "Japanese": "ja",
    "Chinese": "zh",
    "Korean": "ko",
}


def run(build):
    write_economy(build)
    write_chat(build)


def write_economy(build):
    economy = Economy(build.sources / "tables")
    english = read_english_texts(build.sources / "texts")

    def names(kind):
        """A record's own name is only what the game shows when its text is missing."""
        return lambda index: english.get(f"Content.{kind}.{index}.Name", f"{kind} {index}")

    for house_index in range(len(economy.houses)):
        number = house_index + 1
        table = economy.room_table(house_index, names(f"Room.House{number}"))
        build.write_json(f"{DATA_FOLDER}/Room{number}.json", table)
    build.write_json(f"{DATA_FOLDER}/Skills.json", economy.skill_table(names("Skill")))
    build.write_json(f"{DATA_FOLDER}/RankFollower.json", economy.rank_table(names("Rank")))
    build.write_json(f"{DATA_FOLDER}/Clothes.json", economy.closet_table())


def write_chat(build):
    folder = build.sources / "tables"
    viewers = read_rows(folder / "chat_names.csv", lambda row: row["Name"])
    build.write_json(f"{DATA_FOLDER}/ChatNames.json", {"Names": viewers})

    emoji = dict(read_rows(folder / "emoji.csv", lambda row: (row["Name"], int(row["Index"]))))
    comments = read_rows(folder / "chat_comments.csv", lambda row: read_comment(row, emoji))
    for code in CHAT_LANGUAGES.values():
        items = [
            {"Index": index, "CommentText": texts[code], "EmojiIndexes": emoji_indexes}
            for index, (texts, emoji_indexes) in enumerate(comments, start=1)
        ]
        build.write_json(f"{DATA_FOLDER}/ChatComments/ChatComments_{code}.json", {"Items": items})


def read_comment(row, emoji):
    """A row's texts by file code, and the indexes of its emoji."""
    texts = {code: row[language] for language, code in CHAT_LANGUAGES.items()}
    emoji_indexes = [emoji[name] for name in row["Emoji"].split()]
    is_emoji_only = emoji_indexes and not any(texts.values())
    if not is_emoji_only and not all(texts.values()):
        raise ValueError("a comment needs a text in every language, or only emoji")
    return texts, emoji_indexes
