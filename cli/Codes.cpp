/*
 * Reads resistor and inductor colour bands and SMD codes typed as words, and turns values back
 * into bands or codes, printing plain lines or one JSON object. A command function first sorts its
 * words with ReadFlags; band words then go through Band, and values through ReadTyped, which makes
 * an exact decimal. The two colour coders try the texts from FieldTexts in order and keep the
 * first one the core can code. A malformed call throws Usage::Error, which CommandLine::Run
 * prints, while a well-formed value or code without an answer returns kNothingSolved. Results go
 * to out and remarks to err, so the JSON stays parseable.
 */
#include "cli/Codes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/Usage.h"
#include "cli/ValueText.h"
#include "core/ColourBands.h"
#include "core/InductorCode.h"
#include "core/NumberText.h"
#include "core/ResistorCode.h"
#include "core/SmdCode.h"

namespace Codes {

namespace {

using ColourBands::Component;
using NumberText::ToUtf8;
using Usage::Join;

// --- Colour names, as the help pages name them in Russian, and in English.

struct ColourName {
  int colour;
  std::string_view english;
  std::string_view russian;
  // ColourOf lowers only the typed word, so a spelling stored here with a capital letter would
  // never match.
  std::vector<std::u16string_view> spellings;  // every accepted spelling, in lower case
};

// NoBand must stay the last entry, because NameOf falls back to the last one. The order is also
// the order in which error messages list the allowed colours.
const std::vector<ColourName>& ColourNames() {
  static const std::vector<ColourName> names = {
      {ColourBands::Black, "black", "чёрный", {u"black", u"чёрный", u"черный"}},
      {ColourBands::Brown, "brown", "коричневый", {u"brown", u"коричневый"}},
      {ColourBands::Red, "red", "красный", {u"red", u"красный"}},
      {ColourBands::Orange, "orange", "оранжевый", {u"orange", u"оранжевый"}},
      {ColourBands::Yellow, "yellow", "жёлтый", {u"yellow", u"жёлтый", u"желтый"}},
      {ColourBands::Green, "green", "зелёный", {u"green", u"зелёный", u"зеленый"}},
      // The inductor window shows its blue lighter; the colour is the same band.
      {ColourBands::Blue, "blue", "синий", {u"blue", u"синий", u"голубой"}},
      {ColourBands::Violet, "violet", "фиолетовый", {u"violet", u"purple", u"фиолетовый"}},
      {ColourBands::Grey, "grey", "серый", {u"grey", u"gray", u"серый"}},
      {ColourBands::White, "white", "белый", {u"white", u"белый"}},
      {ColourBands::Gold, "gold", "золотой", {u"gold", u"золотой"}},
      {ColourBands::Silver, "silver", "серебристый", {u"silver", u"серебристый", u"серебряный"}},
      {ColourBands::NoBand, "none", "нет полосы", {u"none", u"нет"}},
  };
  return names;
}

// Returns a reference into the static table, so it stays valid for the whole run. A number that is
// not in the table gets the "none" entry instead of an error.
const ColourName& NameOf(int colour) {
  for (const ColourName& name : ColourNames())
    if (name.colour == colour) return name;
  return ColourNames().back();
}

// Lowers Latin and Russian letters only, without the locale. Both alphabets keep the small letter
// 32 places after the capital one.
std::u16string Lower(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
    if (c >= u'А' && c <= u'Я') c = char16_t(c + 32);
    // Ё lies outside the А..Я range and is not 32 places from ё, so it needs its own line.
    if (c == u'Ё') c = u'ё';
  }
  return text;
}

// Matches whole spellings only: "Red" and "КРАСНЫЙ" are found, "re" is not.
std::optional<int> ColourOf(const std::string& word) {
  const std::u16string lower = Lower(NumberText::FromUtf8(word));
  for (const ColourName& name : ColourNames())
    for (std::u16string_view spelling : name.spellings)
      if (lower == spelling) return name.colour;
  return std::nullopt;
}

// The colours that `allowed` takes, as a message lists them.
std::string AllowedColours(bool (*allowed)(int)) {
  std::vector<std::string> names;
  // Asks the same predicate that Band checks with, so the message cannot list a colour that the
  // check refuses.
  for (const ColourName& name : ColourNames())
    if (allowed(name.colour)) names.emplace_back(name.english);
  return Join(names);
}

// One band of a role: the word must be a colour the role takes.
int Band(const std::string& word, int position, std::string_view role, bool (*allowed)(int)) {
  const std::optional<int> colour = ColourOf(word);
  // An unknown word and a known colour in the wrong role get the same message. The || order
  // matters: the colour is dereferenced only when there is one.
  if (!colour || !allowed(*colour))
    throw Usage::Error{std::to_string(position) + "-я полоса (" + std::string(role) + "): «" + word +
                       "» не подходит; допустимы: " + AllowedColours(allowed)};
  return *colour;
}

// These predicates ask the core's tables, so which colours fit a role is decided there and not
// repeated here. They are plain functions because Band takes a function pointer. The value
// commands and band commands may dereference the core's answer without a test only after such a
// check.
bool IsDigitColour(int colour) { return ColourBands::Digit(colour).has_value(); }
bool IsMultiplierColour(int colour) { return ColourBands::MultiplierExponent(colour).has_value(); }
bool IsResistorTolerance(int colour) { return !ColourBands::Tolerance(colour, Component::Resistor).empty(); }
bool IsInductorTolerance(int colour) { return !ColourBands::Tolerance(colour, Component::Inductor).empty(); }
bool IsCoefficient(int colour) { return !ColourBands::Coefficient(colour).empty(); }

// The English form is made for JSON: its separator closes one string and opens the next, giving
// yellow", "violet, and the caller writes the outermost quotes. The Russian form is for reading
// and parts the names with blanks.
std::string BandNames(const std::vector<int>& colours, bool english) {
  std::vector<std::string> names;
  names.reserve(colours.size());
  for (int colour : colours) names.emplace_back(english ? NameOf(colour).english : NameOf(colour).russian);
  return Join(names, english ? "\", \"" : " ");
}

// --- Values.

// The windows write megaohm and gigaohm "мОм" and "гОм"; the command line writes the correct symbols.
std::string CorrectSymbol(std::u16string_view word) {
  if (word == u"мОм") return "МОм";
  if (word == u"гОм") return "ГОм";
  return ToUtf8(word);
}

// "4,7 кОм" as the window shows it, with the correct unit symbol; a value without a unit word
// ("47 ") loses its blank.
std::string ValueLine(std::u16string_view shown) {
  // Splits at the first blank: "4,7 кОм" gives the number "4,7" and the word "кОм", while "47 "
  // gives an empty word and so just "47".
  const std::size_t blank = shown.find(u' ');
  if (blank == std::u16string_view::npos) return ToUtf8(shown);
  const std::u16string_view word = shown.substr(blank + 1);
  return ToUtf8(shown.substr(0, blank)) + (word.empty() ? "" : " " + CorrectSymbol(word));
}

// A field text ("4,7") with the separator of the results.
std::string Localised(std::u16string text, char16_t separator) {
  std::replace(text.begin(), text.end(), u',', separator);
  return ToUtf8(text);
}

// digits x 10^exponent as the nearest double ("47e2"), for --json.
double Nearest(std::int64_t digits, int exponent) {
  // Parsing the decimal text rounds once. Multiplying by a power of ten could round twice, as 0.01
  // itself has no exact double. from_chars also ignores the locale, so the text needs no
  // adjusting.
  const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, so
// 4700 stays "4700". It adds no terminating zero, hence the end taken from result.ptr.
std::string RoundTrip(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The unit is written without escaping; the callers pass the plain literals "Ohm", "H" and "F".
std::string JsonValue(double value, std::string_view unit) {
  return "{\"value\": " + RoundTrip(value) + ", \"unit\": \"" + std::string(unit) + "\"}";
}

// A value typed for a code: exact, in units of 10^exponent of the base unit, with the prefix read.
struct Typed {
  SmdCode::Decimal value;  // in the base unit (ohm, microhenry, picofarad)
  std::u16string number;   // the number as typed, with ','
  // FieldTexts pairs this with the typed number, so it must be counted in the same units as the
  // window's ladder.
  int unit = 0;            // the power of ten of the prefix, in the base unit
};

// Reads "4,7k", "470", "1E3", "4,7кОм" in the units of `ladder` (prefix exponents of the base unit:
// for ohms 0, 3, 6, 9; the SI exponent is shifted by `base`, -6 for microhenries). Usage errors name
// the units.
Typed ReadTyped(const std::string& text, const std::vector<std::u16string_view>& symbols, std::vector<int> ladder,
                int base, std::string_view unitNames) {
  // Asked before the general reading, so that such a unit gets its own message and not the general
  // one below.
  if (const auto windowOnly = ValueText::WindowOnlyUnit(NumberText::FromUtf8(text)))
    throw Usage::Error{Usage::WindowOnlyUnit(text, *windowOnly)};
  const std::optional<ValueText::Value> value = ValueText::Read(NumberText::FromUtf8(text), symbols);
  const std::string bad = "«" + text + "»: нужно число с приставкой и единицей (" + std::string(unitNames) + ")";
  if (!value) throw Usage::Error{bad};
  // Unprefixed, the number is in the window's first unit; a prefix or a symbol names the unit.
  const int unit = value->prefixed ? value->exponent - base : ladder.front();
  // Refuses a prefix the window has no unit for: "4,7m" as ohms gives -3, which is not among 0, 3,
  // 6, 9.
  if (std::find(ladder.begin(), ladder.end(), unit) == ladder.end()) throw Usage::Error{bad};
  std::u16string mantissa = value->number;
  long power = 0;
  const std::size_t e = mantissa.find_first_of(u"Ee");
  // Takes a typed power of ten off the number: "1E3" leaves the mantissa "1" and the power 3.
  // Nothing after the E makes from_chars fail and ends as a usage error. The limit of 100 either
  // way keeps the sum with the unit small enough for an int.
  if (e != std::u16string::npos) {
    const std::string digits = ToUtf8(mantissa.substr(e + 1));
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), power);
    if (result.ec != std::errc() || power > 100 || power < -100) throw Usage::Error{bad};
    mantissa.resize(e);
  }
  const std::optional<SmdCode::Decimal> decimal = SmdCode::ReadDecimal(mantissa);
  if (!decimal) throw Usage::Error{bad};
  // Both powers are applied to the exact decimal: "4,7k" is 4,7 shifted by 0 + 3, and "1E3k" is 1
  // shifted by 3 + 3. The number is returned as typed, E included, and FieldTexts looks for that
  // E.
  return {SmdCode::Scaled(*decimal, int(power) + unit), value->number, unit};
}

// `value` (in the base unit) written in the unit 10^unit as a plain decimal with ',' ("4,7"); nothing
// when it would be longer than `longest` characters.
std::optional<std::u16string> PlainText(SmdCode::Decimal value, int unit, std::size_t longest) {
  // Places the comma by moving the exponent to the asked unit. For 47 x 10^2, unit 0 leaves
  // exponent 2 and gives "4700", unit 3 leaves -1 and gives "4,7", and unit 6 leaves -4 and gives
  // "0,0047".
  const std::string digits = std::to_string(value.digits);
  const int exponent = value.exponent - unit;
  std::string text;
  if (exponent >= 0) {
    // Tested before the zeros are added, so a large exponent never builds a long string just to be
    // dropped.
    if (exponent > int(longest)) return std::nullopt;
    text = digits + std::string(exponent, '0');
  } else if (-exponent >= int(digits.size())) {
    // Covers the case where no digit stands before the comma. With 47 and exponent -2 no zeros are
    // added and the text is "0,47"; with -4 two are.
    text = "0," + std::string(-exponent - digits.size(), '0') + digits;
  } else {
    // The branch above has taken every exponent that reaches past the first digit, so at least one
    // digit is left before the comma. The negative exponent added to the unsigned size wraps round
    // to the right difference.
    text = digits.substr(0, digits.size() + exponent) + "," + digits.substr(digits.size() + exponent);
  }
  // Without this line zero would come out with padding, such as "000" or "0,00".
  if (value.digits == 0) text = "0";
  if (text.size() > longest) return std::nullopt;
  return NumberText::FromUtf8(text);
}

// The field texts to try for a typed value: as typed in its unit, then the same value in each unit
// of the window's list, so that "4700" is written as 4,7 kiloohm.
std::vector<std::pair<std::u16string, int>> FieldTexts(const Typed& typed, const std::vector<int>& ladder,
                                                       std::size_t longest) {
  // The order decides what the user sees, because the callers stop at the first text that can be
  // coded and print it with its unit. A number typed with E has no field form of its own and is
  // tried only as plain decimals. Units whose text would be too long are left out, so the list can
  // be shorter than the ladder.
  std::vector<std::pair<std::u16string, int>> texts;
  // As the field shows it after the typing filter ("047" becomes "47").
  if (typed.number.find_first_of(u"Ee") == std::u16string::npos)
    texts.emplace_back(NumberText::Filter(typed.number, u','), typed.unit);
  for (int unit : ladder)
    if (const std::optional<std::u16string> text = PlainText(typed.value, unit, longest))
      texts.emplace_back(*text, unit);
  return texts;
}

// --- Options of the code commands.

struct Flags {
  std::vector<std::string> words;  // the words that are no option
  // Keyed by the option with its dashes. An option that stands alone is stored as "1", and callers
  // test only whether it is present.
  std::map<std::string, std::string> values;
  bool json = false;
};

// `valued` options take the next word; `flags` stand alone.
Flags ReadFlags(std::string_view command, const std::vector<std::string>& words, std::vector<std::string> valued,
                std::vector<std::string> flags = {}) {
  Flags read;
  // Options may stand before, between or after the other words. The tests run from known to
  // unknown, so the check for "--" comes last and catches just what nothing else claimed.
  for (std::size_t index = 0; index < words.size(); ++index) {
    const std::string& word = words[index];
    if (word == "--json") {
      read.json = true;
    } else if (std::find(valued.begin(), valued.end(), word) != valued.end()) {
      if (index + 1 >= words.size()) throw Usage::Error{word + ": нужно значение"};
      // Takes the next word whatever it looks like, even one starting with "--", and steps over
      // it. A repeated option overwrites the earlier value, so the last one counts.
      read.values[word] = words[++index];
    } else if (std::find(flags.begin(), flags.end(), word) != flags.end()) {
      read.values[word] = "1";
    } else if (word.rfind("--", 0) == 0) {
      std::vector<std::string> all = valued;
      all.insert(all.end(), flags.begin(), flags.end());
      all.emplace_back("--json");
      throw Usage::Error{"неизвестный параметр «" + word + "» команды " + std::string(command) +
                         "; допустимы: " + Join(all)};
    } else {
      // A word with a single dash lands here too, and it is then judged as a colour, value or
      // code.
      read.words.push_back(word);
    }
  }
  return read;
}

// One of `allowed` ("1%", "0.5%"), typed with or without %, with either separator.
std::string Choice(const std::string& option, const std::string& typed, const std::vector<std::string>& allowed,
                   bool percent) {
  // Brings the typed text to the spelling used in the list: "0,5" becomes "0.5" and then "0.5%".
  // The comparison is by text, not by number, so "1.0" does not match "1%". The returned text is
  // one of the list entries, which the colour look-ups of the callers rely on.
  std::string text = typed;
  std::replace(text.begin(), text.end(), ',', '.');
  if (percent && !text.ends_with('%')) text += '%';
  if (std::find(allowed.begin(), allowed.end(), text) == allowed.end())
    throw Usage::Error{option + ": неизвестное значение «" + typed + "»; допустимы: " + Join(allowed)};
  return text;
}

// Zero means that no count was asked for, and each caller picks its own default. The three
// accepted texts are checked before std::stoi, so it cannot throw.
int BandCount(const Flags& flags) {
  const auto found = flags.values.find("--bands");
  if (found == flags.values.end()) return 0;
  if (found->second == "4" || found->second == "5" || found->second == "6") return std::stoi(found->second);
  throw Usage::Error{"--bands: неизвестное значение «" + found->second + "»; допустимы: 4, 5, 6"};
}

// The message is built before the call even when ok holds, so its expression must be valid in both
// cases.
void Expect(bool ok, const std::string& message) {
  if (!ok) throw Usage::Error{message};
}

// --- resistor-bands yellow violet red gold

int ResistorBands(const std::vector<std::string>& words, char16_t separator, std::ostream& out, std::ostream&) {
  const Flags flags = ReadFlags("resistor-bands", words, {"--bands"});
  const int given = int(flags.words.size());
  int bands = BandCount(flags);
  // The clamp also handles wrong counts: 3 colours count as 4 bands, while 7 become 6 bands and
  // then fail the check below because more were given than the code has.
  if (bands == 0) bands = std::clamp(given, 4, 6);
  const int digitCount = bands == 4 ? 2 : 3;
  // The digits and the multiplier are required and the rest may be missing: 3 to 4 colours for 4
  // bands, 4 to 5 for 5 bands, 4 to 6 for 6 bands. This check is what keeps the indexing of
  // flags.words below in range.
  Expect(given >= digitCount + 1 && given <= bands, "нужно от " + std::to_string(digitCount + 1) + " до " +
                                                        std::to_string(bands) + " цветов для " + std::to_string(bands) +
                                                        " полос, задано " + std::to_string(given));
  std::array<int, 3> digits{0, 0, 0};
  std::vector<int> colours;
  colours.reserve(given);
  // The colour number itself is stored as the digit and is later weighted by 10 or 100, so the
  // digit colours must be numbered by the digit they stand for. With 4 bands the third digit stays
  // 0.
  for (int n = 0; n < digitCount; ++n)
    colours.push_back(digits[n] = Band(flags.words[n], n + 1, "цифра", IsDigitColour));
  const int multiplier = Band(flags.words[digitCount], digitCount + 1, "множитель", IsMultiplierColour);
  colours.push_back(multiplier);
  std::u16string tolerance, coefficient;
  if (given > digitCount + 1) {
    const int colour = Band(flags.words[digitCount + 1], digitCount + 2, "допуск", IsResistorTolerance);
    colours.push_back(colour);
    tolerance = ColourBands::Tolerance(colour, Component::Resistor);
  }
  // Reached only with six bands, since the count check allows at most digitCount + 2 words for
  // four or five.
  if (given > digitCount + 2) {
    const int colour = Band(flags.words[digitCount + 2], digitCount + 3, "ТКС", IsCoefficient);
    colours.push_back(colour);
    coefficient = ColourBands::Coefficient(colour);
  }
  const std::u16string value = ResistorCode::ValueText(bands, digits, multiplier, separator);
  if (flags.json) {
    // For yellow violet red, v is 47 and the multiplier exponent 2, so the value written is 4700.
    // Dereferencing the exponent is allowed because Band has already refused colours without one.
    const std::int64_t v = bands == 4 ? 10 * digits[0] + digits[1] : 100 * digits[0] + 10 * digits[1] + digits[2];
    out << "{\"command\": \"resistor-bands\", \"bands\": [\"" << BandNames(colours, true)
        << "\"], \"value\": " << JsonValue(Nearest(v, *ColourBands::MultiplierExponent(multiplier)), "Ohm")
        << ", \"tolerance\": " << (tolerance.empty() ? "null" : "\"" + ToUtf8(tolerance) + "\"")
        << ", \"coefficient\": " << (coefficient.empty() ? "null" : ToUtf8(coefficient)) << "}\n";
    return CommandLine::kSolved;
  }
  out << "Номинал = " << ValueLine(value) << '\n';
  if (!tolerance.empty()) out << "Погрешность = " << ToUtf8(tolerance) << '\n';
  if (!coefficient.empty()) out << "ТКС = " << ToUtf8(coefficient) << '\n';
  return CommandLine::kSolved;
}

// --- resistor-value 4,7k --bands 5 --tolerance 1%

const std::vector<int> kOhms = {0, 3, 6, 9};

const std::vector<std::u16string_view> kOhmSymbols = {u"Ohm", u"ohm", u"Ω", u"Ом"};

int ResistorValue(const std::vector<std::string>& words, char16_t separator, std::ostream& out, std::ostream& err) {
  const Flags flags = ReadFlags("resistor-value", words, {"--bands", "--tolerance", "--coefficient"});
  Expect(flags.words.size() == 1, "нужно одно значение, например 4,7k");
  // Choice returns the list's own spelling, and the default is written the same way, so the colour
  // look-up further down sees only texts from this list.
  const std::string tolerance = flags.values.contains("--tolerance")
                                  ? Choice("--tolerance", flags.values.at("--tolerance"),
                                           {"10%", "5%", "2%", "1%", "0.5%", "0.25%", "0.1%", "0.05%"}, true)
                                  : "10%";
  std::string coefficient;
  int bands = BandCount(flags);
  if (flags.values.contains("--coefficient")) {
    coefficient =
        Choice("--coefficient", flags.values.at("--coefficient"), {"1", "5", "10", "15", "25", "50", "100"}, false);
    // Asking for a coefficient implies six bands. No --bands or --bands 6 is accepted, while 4 or
    // 5 contradicts it and is refused rather than overridden.
    Expect(bands == 0 || bands == 6, "--coefficient: ТКС пишется только шестью полосами (--bands 6)");
    bands = 6;
  }
  // bands keeps 0 when nothing was asked, so that the remark at the end appears only for a count
  // the user chose or implied.
  const int asked = bands == 0 ? 4 : bands;
  const Typed typed = ReadTyped(flags.words[0], kOhmSymbols, kOhms, 0, "Ом, кОм, МОм, ГОм");

  ResistorCode::Bands coded;
  std::u16string field;
  int unit = 0;
  // The texts carry ',' whatever separator the results use, so the core is given ',' here and the
  // separator is changed only for output. field and unit record the attempt that succeeded and are
  // printed as the value.
  for (const auto& [text, exponent] : FieldTexts(typed, kOhms, ResistorCode::kFieldLength)) {
    coded = ResistorCode::CodeValue(text, asked, exponent, u',');
    if (coded.status == ResistorCode::Bands::Status::Coded) {
      field = text;
      unit = exponent;
      break;
    }
  }
  if (coded.status != ResistorCode::Bands::Status::Coded) {
    err << "zortek-calc: «" << flags.words[0]
        << "» не записать цветными полосами: не больше трёх значащих цифр, множитель от серебристого до белого\n";
    return CommandLine::kNothingSolved;
  }
  // Uses the count the core settled on, not the one asked for: a four-band code has two digits and
  // the others have three.
  std::vector<int> colours(coded.digits.begin(), coded.digits.begin() + (coded.bandCount == 4 ? 2 : 3));
  colours.push_back(coded.multiplier);
  // Dereferenced without a test, so every tolerance offered above must have a resistor colour in
  // the core's table. The same holds for the coefficients below.
  colours.push_back(*ColourBands::ToleranceColour(NumberText::FromUtf8(tolerance), Component::Resistor));
  // Six bands carry the coefficient; a value that needs four drops it, as the window disables its list.
  const bool withCoefficient = coded.bandCount == 6 && !coefficient.empty();
  if (withCoefficient) colours.push_back(*ColourBands::CoefficientColour(NumberText::FromUtf8(coefficient)));
  const std::string shown =
      Localised(field, separator) + " " + CorrectSymbol(ColourBands::UnitWord(unit, Component::Resistor));

  // The JSON value comes from the exact typed decimal, not from the field text, so it does not
  // depend on which unit could be coded.
  if (flags.json) {
    out << "{\"command\": \"resistor-value\", \"bands\": [\"" << BandNames(colours, true)
        << "\"], \"value\": " << JsonValue(Nearest(typed.value.digits, typed.value.exponent), "Ohm")
        << ", \"tolerance\": \"" << tolerance << "\", \"coefficient\": " << (withCoefficient ? coefficient : "null")
        << "}\n";
  } else {
    out << "Полосы = " << BandNames(colours, false) << '\n'
        << "Номинал = " << shown << '\n'
        << "Погрешность = " << tolerance << '\n';
    if (withCoefficient) out << "ТКС = " << coefficient << '\n';
  }
  // Goes to err and leaves the exit code at kSolved, since the bands printed are a valid answer,
  // only with another count.
  if (bands != 0 && coded.bandCount != bands)
    err << "zortek-calc: значение записывается " << coded.bandCount << " полосами, а не " << bands << '\n';
  return CommandLine::kSolved;
}

// --- inductor-bands yellow violet red gold

int InductorBands(const std::vector<std::string>& words, char16_t separator, std::ostream& out, std::ostream&) {
  const Flags flags = ReadFlags("inductor-bands", words, {});
  Expect(
      flags.words.size() == 3 || flags.words.size() == 4,
      "нужно 3 или 4 цвета: две цифры, множитель и, если есть, допуск; задано " + std::to_string(flags.words.size()));
  const int digit1 = Band(flags.words[0], 1, "цифра", IsDigitColour);
  const int digit2 = Band(flags.words[1], 2, "цифра", IsDigitColour);
  const int multiplier = Band(flags.words[2], 3, "множитель", IsMultiplierColour);
  std::vector<int> colours{digit1, digit2, multiplier};
  // With three colours the tolerance is that of a missing band, so the output has a tolerance line
  // in either case.
  int toleranceColour = ColourBands::NoBand;
  if (flags.words.size() == 4) {
    toleranceColour = Band(flags.words[3], 4, "допуск", IsInductorTolerance);
    // A typed "none" is accepted as a tolerance but not listed as a band, so it prints the same as
    // leaving the word out.
    if (toleranceColour != ColourBands::NoBand) colours.push_back(toleranceColour);
  }
  const std::string tolerance = ToUtf8(ColourBands::Tolerance(toleranceColour, Component::Inductor));
  const std::u16string value = InductorCode::ValueText(digit1, digit2, multiplier, separator);
  // Yellow violet red is 47 x 10^2 microhenries; the exponent becomes 2 - 6 = -4 and the JSON
  // value 0.0047 henry.
  if (flags.json) {
    // Microhenries: 10^(exponent - 6) henry.
    out << "{\"command\": \"inductor-bands\", \"bands\": [\"" << BandNames(colours, true) << "\"], \"value\": "
        << JsonValue(Nearest(10 * digit1 + digit2, *ColourBands::MultiplierExponent(multiplier) - 6), "H")
        << ", \"tolerance\": \"" << tolerance << "\"}\n";
    return CommandLine::kSolved;
  }
  out << "Номинал = " << ValueLine(value) << '\n' << "Погрешность = " << tolerance << '\n';
  return CommandLine::kSolved;
}

// --- inductor-value 4,7m --tolerance 5%

const std::vector<int> kMicrohenries = {0, 3, 6, 9};

int InductorValue(const std::vector<std::string>& words, char16_t separator, std::ostream& out, std::ostream& err) {
  const Flags flags = ReadFlags("inductor-value", words, {"--tolerance"});
  Expect(flags.words.size() == 1, "нужно одно значение, например 4,7m");
  const std::string tolerance = flags.values.contains("--tolerance")
                                  ? Choice("--tolerance", flags.values.at("--tolerance"), {"20%", "10%", "5%"}, true)
                                  : "20%";
  // The ladder counts from the microhenry, so base is -6: "4,7m" gets unit 3 and a plain "47"
  // means 47 microhenries.
  const Typed typed = ReadTyped(flags.words[0], {u"H", u"Гн"}, kMicrohenries, -6, "мкГн, мГн, Гн, кГн");

  InductorCode::Bands coded;
  std::u16string field;
  int unit = 0;
  bool tooMany = false;
  for (const auto& [text, exponent] : FieldTexts(typed, kMicrohenries, InductorCode::kFieldLength)) {
    coded = InductorCode::CodeValue(text, exponent, u',');
    // coded is overwritten on each attempt, so a TooMany seen in one unit has to be remembered
    // here, or a later failure of another kind would hide it.
    tooMany = tooMany || coded.status == InductorCode::Bands::Status::TooMany;
    if (coded.status == InductorCode::Bands::Status::Coded) {
      field = text;
      unit = exponent;
      break;
    }
  }
  if (coded.status != InductorCode::Bands::Status::Coded) {
    if (tooMany)
      err << "zortek-calc: «" << flags.words[0] << "»: " << ToUtf8(InductorCode::kTooMany) << '\n';
    else
      err << "zortek-calc: «" << flags.words[0]
          << "» не записать цветными полосами: две значащие цифры, множитель от серебристого до белого\n";
    return CommandLine::kNothingSolved;
  }
  std::vector<int> colours{coded.digit1, coded.digit2, coded.multiplier};
  const int toleranceColour = *ColourBands::ToleranceColour(NumberText::FromUtf8(tolerance), Component::Inductor);
  // A tolerance without a band of its own adds nothing to the list, which then holds three
  // colours; the tolerance line is still printed.
  if (toleranceColour != ColourBands::NoBand) colours.push_back(toleranceColour);
  // Only the ohm words have symbols to correct, so the unit word is written as the core gives it.
  const std::string shown =
      Localised(field, separator) + " " + ToUtf8(ColourBands::UnitWord(unit, Component::Inductor));
  if (flags.json) {
    out << "{\"command\": \"inductor-value\", \"bands\": [\"" << BandNames(colours, true)
        << "\"], \"value\": " << JsonValue(Nearest(typed.value.digits, typed.value.exponent - 6), "H")
        << ", \"tolerance\": \"" << tolerance << "\"}\n";
  } else {
    out << "Полосы = " << BandNames(colours, false) << '\n'
        << "Номинал = " << shown << '\n'
        << "Погрешность = " << tolerance << '\n';
  }
  return CommandLine::kSolved;
}

// --- smd 4R7, smd-value 4,7k

SmdCode::Part PartOf(const Flags& flags) {
  return flags.values.contains("--capacitor") ? SmdCode::Part::Capacitor : SmdCode::Part::Resistor;
}

int Smd(const std::vector<std::string>& words, char16_t separator, std::ostream& out, std::ostream& err) {
  const Flags flags = ReadFlags("smd", words, {}, {"--capacitor"});
  Expect(flags.words.size() == 1, "нужен один код, например 4R7");
  const SmdCode::Part part = PartOf(flags);
  // A code that two schemes read differently gives both readings.
  const std::vector<SmdCode::Reading> readings = SmdCode::Decode(NumberText::FromUtf8(flags.words[0]), part);
  if (readings.empty()) {
    err << "zortek-calc: «" << flags.words[0] << "»: Не распознано\n";
    return CommandLine::kNothingSolved;
  }
  const bool capacitor = part == SmdCode::Part::Capacitor;
  std::vector<std::string> json;
  // Text readings are printed at once, two lines each. JSON ones are collected, because they must
  // be joined into a single array after the loop.
  for (const SmdCode::Reading& reading : readings) {
    const std::string scheme = ToUtf8(SmdCode::SchemeName(reading.scheme));
    if (flags.json) {
      // Picofarads are 1E-12 farad.
      json.push_back("{\"value\": " +
                     JsonValue(Nearest(reading.value.digits, reading.value.exponent - (capacitor ? 12 : 0)),
                               capacitor ? "F" : "Ohm") +
                     ", \"scheme\": \"" + scheme + "\"}");
    } else {
      out << (capacitor ? "Ёмкость = " : "Сопротивление = ")
          << ValueLine(SmdCode::ValueText(reading.value, part, separator)) << '\n'
          << "Схема = " << scheme << '\n';
    }
  }
  if (flags.json)
    out << "{\"command\": \"smd\", \"part\": \"" << (capacitor ? "capacitor" : "resistor") << "\", \"readings\": ["
        << Join(json) << "]}\n";
  return CommandLine::kSolved;
}

// The separator is left unnamed because the markings are printed as the core returns them.
int SmdValue(const std::vector<std::string>& words, char16_t, std::ostream& out, std::ostream&) {
  const Flags flags = ReadFlags("smd-value", words, {}, {"--capacitor"});
  Expect(flags.words.size() == 1, "нужно одно значение, например 4,7k");
  const SmdCode::Part part = PartOf(flags);
  const bool capacitor = part == SmdCode::Part::Capacitor;
  // The window's units: ohms up to gigaohms; picofarads up to microfarads.
  const Typed typed = capacitor ? ReadTyped(flags.words[0], {u"F", u"Ф"}, {0, 3, 6}, -12, "пФ, нФ, мкФ")
                                : ReadTyped(flags.words[0], kOhmSymbols, kOhms, 0, "Ом, кОм, МОм, ГОм");
  const SmdCode::Markings markings = SmdCode::Encode(typed.value, part);
  // Holds pointers into markings, so markings must outlive this table. The order is shared with
  // keys below, which is matched by index: a scheme added to one must be added at the same place
  // in the other.
  const std::pair<std::string_view, const std::optional<std::u16string>*> lines[] = {
      {"Три цифры", &markings.threeDigits},
      {"Четыре цифры", &markings.fourDigits},
      {"R вместо запятой", &markings.rNotation},
      {"EIA-96", &markings.eia96}};
  if (flags.json) {
    std::vector<std::string> fields;
    const std::string_view keys[] = {"three_digits", "four_digits", "r_notation", "eia96"};
    // A scheme that has no code for the value becomes null instead of being dropped, so a program
    // always finds the same four keys.
    for (std::size_t n = 0; n < std::size(lines); ++n)
      fields.push_back("\"" + std::string(keys[n]) +
                       "\": " + (*lines[n].second ? "\"" + ToUtf8(**lines[n].second) + "\"" : std::string("null")));
    out << "{\"command\": \"smd-value\", \"part\": \"" << (capacitor ? "capacitor" : "resistor")
        << "\", \"markings\": {" << Join(fields) << "}}\n";
    return CommandLine::kSolved;
  }
  // The first * reaches the optional and the second its text. A scheme without a code prints
  // "нет", and the command still returns kSolved.
  for (const auto& [name, marking] : lines) out << name << " = " << (*marking ? ToUtf8(**marking) : "нет") << '\n';
  return CommandLine::kSolved;
}

// The entries are filled by position, so they must follow the field order of Command. The defaults
// named in the help texts, 10% for resistors and 20% for inductors, are set separately in the
// value commands and have to be changed together with them. The examples leave out the command
// name because the help writes it in front.
std::vector<Command> MakeCommands() {
  return {
      {"resistor-bands", "цветовая маркировка резистора: полосы → номинал, погрешность, ТКС",
       "ЦВЕТ ... [--bands 4|5|6]",
       "Цвета по порядку полос: цифры (две при 4 полосах, три при 5 и 6), множитель, допуск, ТКС.\n"
       "Допуск и ТКС можно не задавать. Без --bands: 3 или 4 цвета — 4 полосы, 5 — пять, 6 — шесть.\n"
       "Цвета по-английски или по-русски: black brown red orange yellow green blue violet grey white\n"
       "gold silver; чёрный коричневый красный оранжевый жёлтый зелёный синий фиолетовый серый белый\n"
       "золотой серебристый.\n",
       "yellow violet red gold", ResistorBands},
      {"resistor-value", "цветовая маркировка резистора: номинал → полосы",
       "ЗНАЧЕНИЕ [--bands 4|5|6] [--tolerance 10%|5%|2%|1%|0.5%|0.25%|0.1%|0.05%] [--coefficient 1|5|10|15|25|50|100]",
       "Значение в Ом, кОм, МОм, ГОм (4,7k, 470, 1M). Без --bands — 4 полосы; значению, которому нужно\n"
       "больше цифр, — 5 полос, как в окне. Допуск по умолчанию 10%, ТКС (--coefficient) — только при\n"
       "6 полосах.\n",
       "4,7k --bands 5 --tolerance 1%", ResistorValue},
      {"inductor-bands", "цветовая маркировка дросселя: полосы → номинал и погрешность", "ЦВЕТ ЦВЕТ ЦВЕТ [ДОПУСК]",
       "Две цифры, множитель (в мкГн) и, если есть, полоса допуска: gold (5%), silver (10%) или none\n"
       "(нет полосы, 20%).\n",
       "yellow violet red gold", InductorBands},
      {"inductor-value", "цветовая маркировка дросселя: номинал → полосы", "ЗНАЧЕНИЕ [--tolerance 20%|10%|5%]",
       "Значение в мкГн, мГн, Гн, кГн (4,7m, 470u, 47); без приставки — мкГн. Допуск по умолчанию 20%.\n",
       "4,7m --tolerance 5%", InductorValue},
      {"smd", "маркировка SMD: код → значение и схема кода", "КОД [--capacitor]",
       "Код резистора: три или четыре цифры, R вместо запятой, EIA-96; --capacitor читает код\n"
       "конденсатора в пикофарадах.\n",
       "4R7", Smd},
      {"smd-value", "маркировка SMD: значение → коды всех схем", "ЗНАЧЕНИЕ [--capacitor]",
       "Значение резистора в Ом, кОм, МОм, ГОм; с --capacitor — ёмкость в пФ, нФ, мкФ.\n", "4,7k", SmdValue},
  };
}

}  // namespace

// Built on the first call and never changed afterwards, so the pointers that Find returns stay
// valid.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = MakeCommands();
  return commands;
}

// Needs the exact name and returns null for an unknown one. CommandLine::Run looks among the
// calculators first, so a command sharing a calculator's name could not be reached.
const Command* Find(std::string_view name) {
  for (const Command& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace Codes
