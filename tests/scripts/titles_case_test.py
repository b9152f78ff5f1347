import json
import pathlib
import re
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The languages whose titles capitalise only their first word and names; German capitalises its nouns, English keeps
# title case, and Japanese and Korean have no capitals.
SENTENCE_CASE = ["es", "fr", "it", "pl", "pt", "ru"]
# Titles that a popup sets from two texts, one above the other, read as one: "Поздравляем!" above "Твоя награда".
JOINED = [("RewardPopup_TitleYour", "RewardPopup_TitleReward")]
# Names keep their capital anywhere in a title.
NAMES = {"Carpool"}
MARKUP = re.compile(r"<[^>]+>|\{\w+\}")
SENTENCE_END = re.compile(r"[.!?…:]\s+")
WORD = re.compile(r"\w[\w'’-]*")


def texts_of(folder):
    """Every text of one language, by key."""
    texts = {}
    for file in sorted(folder.glob("*.json")):
        if file.name != "glossary.json":
            texts.update(json.loads(file.read_text()))
    return texts


def titles_of(texts):
    """Each title as the player reads it, with the keys that make it."""
    joined = {key for pair in JOINED for key in pair}
    for key, text in texts.items():
        if "Title" in key and key not in joined:
            yield key, text
    for first, second in JOINED:
        if first in texts and second in texts:
            yield f"{first} + {second}", f"{texts[first]} {texts[second]}"


def capitalised_words(title):
    """The words after each sentence's first that start with a capital, other than names and abbreviations."""
    for sentence in SENTENCE_END.split(MARKUP.sub("", title)):
        for word in WORD.findall(sentence)[1:]:
            if word[0].isupper() and word not in NAMES and not word.isupper():
                yield word


def title_case_faults(root):
    """Each title in title case in a language that writes sentence case, as language: key: "title"."""
    for language in SENTENCE_CASE:
        for key, title in titles_of(texts_of(root / language)):
            words = list(capitalised_words(title))
            if words:
                yield f'{language}: {key}: "{title}" capitalises {", ".join(words)}'


class TitlesCase(unittest.TestCase):
    def test_names_a_title_that_capitalises_a_word_that_is_no_name(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for language in SENTENCE_CASE:
                (root / language).mkdir()
            (root / "ru/a.json").write_text(json.dumps({
                "Shop_Title": "Магазин монет", "Welcome_Title": "Добро пожаловать в Carpool!",
                "Lost_Title": "Ходы кончились! Ещё Раз?", "Ok_Button": "Понятно, Дальше",
                "RewardPopup_TitleYour": "Твоя", "RewardPopup_TitleReward": "Награда"}))
            (root / "pt/a.json").write_text(json.dumps({"Offer_Title": "Oferta <color=#fff>Especial</color> VIP"}))
            self.assertEqual(list(title_case_faults(root)), [
                'pt: Offer_Title: "Oferta <color=#fff>Especial</color> VIP" capitalises Especial',
                'ru: Lost_Title: "Ходы кончились! Ещё Раз?" capitalises Раз',
                'ru: RewardPopup_TitleYour + RewardPopup_TitleReward: "Твоя Награда" capitalises Награда'])

    def test_every_title_of_the_game_is_in_its_languages_case(self):
        self.assertEqual(list(title_case_faults(ROOT / "content/texts")), [])


if __name__ == "__main__":
    unittest.main()
