// The texts by id: the two languages' tables checked against each other when the game is
// built, the language shown now, and the pseudo-language made from the two.
#include "draw/texts.h"

#include <cstddef>
#include <string>

#include "draw/texts_english.h"
#include "draw/texts_spanish.h"

namespace {

template <size_t N>
constexpr bool holdsEveryIdInOrder(const TextEntry (&table)[N])
{
    if (N != static_cast<size_t>(TextCount))
        return false;
    for (size_t i = 0; i < N; ++i)
        if (table[i].id != static_cast<Text>(i) || table[i].text == nullptr)
            return false;
    return true;
}

// The next conversion of a text from `at` on ('d' for "%d", 's' for "%s", '%' for "%%"),
// moving `at` past it; 0 at the end of the text, '?' for a '%' the game never formats.
constexpr char nextConversion(const char* text, size_t& at)
{
    while (text[at] && text[at] != '%')
        ++at;
    if (!text[at])
        return 0;
    char kind = text[at + 1];
    at += kind ? 2 : 1;
    return kind == 'd' || kind == 's' || kind == '%' ? kind : '?';
}

// Whether two texts hold the same conversions in the same order, and only known ones.
constexpr bool sameConversions(const char* a, const char* b)
{
    size_t atA = 0, atB = 0;
    for (;;) {
        char inA = nextConversion(a, atA), inB = nextConversion(b, atB);
        if (inA != inB || inA == '?')
            return false;
        if (inA == 0)
            return true;
    }
}

template <size_t N, size_t M>
constexpr bool formatAlike(const TextEntry (&one)[N], const TextEntry (&other)[M])
{
    for (size_t i = 0; i < N && i < M; ++i)
        if (!sameConversions(one[i].text, other[i].text))
            return false;
    return N == M;
}

template <size_t N>
constexpr bool plainAscii(const TextEntry (&table)[N])
{
    for (size_t i = 0; i < N; ++i)
        for (const char* c = table[i].text; *c; ++c)
            if (static_cast<unsigned char>(*c) >= 0x80)
                return false;
    return true;
}

static_assert(holdsEveryIdInOrder(SpanishTexts), "the Spanish table must hold every text id once, in id order");
static_assert(holdsEveryIdInOrder(EnglishTexts), "the English table must hold every text id once, in id order");
static_assert(formatAlike(SpanishTexts, EnglishTexts),
              "a text must hold the same conversions (%d, %s) in both languages, and no other '%'");
static_assert(plainAscii(EnglishTexts), "the English texts are plain ASCII");

Language shown = Language::Spanish;

bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The longer of the two languages' texts, a third longer again: letters doubled, evenly
// spread over it (never a conversion's), and what letters cannot give added at its end.
std::string lengthened(const char* spanish, const char* english)
{
    std::string from =
        std::char_traits<char>::length(english) > std::char_traits<char>::length(spanish) ? english : spanish;
    size_t wanted = (from.size() + 2) / 3, letters = 0;
    for (size_t i = 0; i < from.size(); ++i)
        if (isLetter(static_cast<unsigned char>(from[i])) && (i == 0 || from[i - 1] != '%'))
            ++letters;
    std::string out;
    size_t letter = 0, added = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        out += from[i];
        if (!isLetter(static_cast<unsigned char>(from[i])) || (i > 0 && from[i - 1] == '%'))
            continue;
        ++letter;
        if (added < wanted && letter * wanted / letters > added) {
            out += from[i];
            ++added;
        }
    }
    out.append(wanted - added, '=');
    return out;
}

const char* pseudoText(int id)
{
    static std::string texts[TextCount];
    static bool made = false;
    if (!made) {
        for (int i = 0; i < TextCount; ++i)
            texts[i] = lengthened(SpanishTexts[i].text, EnglishTexts[i].text);
        made = true;
    }
    return texts[id].c_str();
}

}  // namespace

const char* textIn(Language language, Text id)
{
    int index = static_cast<int>(id);
    if (index < 0 || index >= TextCount)
        return "";
    switch (language) {
    case Language::English:
        return EnglishTexts[index].text;
    case Language::Pseudo:
        return pseudoText(index);
    case Language::Spanish:
        break;
    }
    return SpanishTexts[index].text;
}

const char* text(Text id)
{
    return textIn(shown, id);
}

Language currentLanguage()
{
    return shown;
}

void setTextLanguage(Language language)
{
    shown = language;
}

const char* languageName(Language language)
{
    return textIn(language, Text::LanguageName);
}

std::string sentence(Text format, std::initializer_list<std::string> words)
{
    std::string out;
    auto word = words.begin();
    for (const char* c = text(format); *c; ++c) {
        if (c[0] == '%' && (c[1] == 's' || c[1] == 'd')) {
            if (word != words.end())
                out += *word++;
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}
