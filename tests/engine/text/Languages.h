// A line in each language of the game, chosen for its special letters.
#pragma once

#include <array>

namespace support {

// UTF-8 text that the layout tests expect to fit on one line with a glyph for each character in
// three fonts. The paint test stacks the samples 99 units apart from 1900 down: the nineteenth
// ends at 28, and a twentieth would fall off the screen.
inline constexpr std::array languageSamples{
    "Quick! Catch the fluffy “Wizjay” – 1,250 XP",
    "Съешь ещё ягод, юный ловец драконов",
    "Хвърли кълбото, щом звярът ѝ се яви",
    "Příliš žluťoučký dráček úpěl, ďábel",
    "Größere Drachen üben „Ärger“ für Öl",
    "¡Añade un pingüino! ¿Qué pasó aquí?",
    "L’œuf éclôt déjà, ça naît à « Noël »",
    "Perché l’uovo è già più caldo, così?",
    "Eén ruïne vol ijzige, geëerde wezens",
    "Żółć, gęś i źdźbło śnią w Łodzi, koń",
    "Đak čuva ćup, žar; Ђак љуби њу, џеп",
    "İşte ığdır’ın çığ gibi öfkeli üç kuşu",
    "Čuden zmajček že išče svoje ščene",
    "Kŕdeľ vĺčat päť dní stráži môj ostrov",
    "Őrült tűzsárkány üvölt az erdőn",
    "Atenção: o dragão põe três ovos à mão",
    "Ґудзик, їжак і п’ять яєць — усе твоє",
    "たまごから伝説のドラゴンが生まれた！",
    "알에서 전설의 드래곤이 태어났어요!",
};

} // namespace support
