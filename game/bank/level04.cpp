// Level 4: nicknames of systems, the BIOS, audio and OCR software, Basic, file extensions, fonts, keys, forum slang
#include "game/bank/Levels.h"

namespace game::bank {

// A row's place is its slot: the first row loads into slot 1, the eleventh into slot 11. The
// number after the answers counts from 1, so the 3 in the first row marks "Windows" and the 4 in
// the Basic output row marks "PRINT". Whoever reorders a row's answers must change that number
// with them. Adding or removing a row means changing the count both here and in the declaration in
// `Levels.h`, as the two types must agree.
const Level<11> level4 = {{
    {"Какую операционную систему пользователи на сленге называют \"виндой\"?", {"Linux", "Mac OS", "Windows", "FreeBSD"}, 3},
    {"Как расшифровывается аббревиатура BIOS?", {"Binary Integrated OS", "Basic Input/Output System", "Base Internal Operating System", "Boot Input/Output Setup"}, 2},
    {"Для чего предназначена программа Winamp?", {"Для воспроизведения музыки", "Для набора текста", "Для распознавания текста", "Для архивации файлов"}, 1},
    {"Какая из этих программ предназначена для распознавания отсканированного текста?", {"Lingvo", "Nero", "FineReader", "WinRAR"}, 3},
    {"Какой оператор языка Basic выводит данные на экран?", {"INPUT", "GOTO", "LET", "PRINT"}, 4},
    {"С какого ключевого слова в языке Basic начинается цикл со счётчиком?", {"IF", "FOR", "DIM", "END"}, 2},
    {"Какое расширение по умолчанию имеют документы Microsoft Word 2003?", {".xls", ".ppt", ".doc", ".txt"}, 3},
    {"Какое расширение обычно имеют файлы со сжатой музыкой?", {".mp3", ".bmp", ".exe", ".gif"}, 1},
    {"Как в Microsoft Word называется начертание шрифта с наклонными буквами?", {"Полужирный", "Курсив ", "Подчёркнутый", "Обычный"}, 2},
    {"Какая клавиша включает ввод заглавных букв без удержания Shift?", {"Num Lock", "Scroll Lock", "Tab", "Caps Lock"}, 4},
    {"Что на форумах называют \"оффтопом\"?", {"Рекламу", "Сообщение модератора", "Сообщение не по теме", "Пустое сообщение"}, 3},
}};

} // namespace game::bank
