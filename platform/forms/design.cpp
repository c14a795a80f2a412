/*
 * Turns design text into a Design holding one form entry and its controls, each with its
 * properties in file order, and converts single values on demand. parseDesign walks the text line
 * by line: header lines go to parseHeader, indented property lines to parseValue, which uses
 * readQuoted for quoted pieces. Every error is a DesignError carrying the line it came from.
 * loadSharedDesign keeps one parsed design per path behind a mutex and parses again only when the
 * file's bytes have changed. quoteDesignText writes a text in the escaped form that readQuoted
 * reads back.
 */
#include "platform/forms/design.h"

#include <cctype>
#include <map>
#include <mutex>

#include "platform/base/convert.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace qv::forms {
namespace {

// Newline is not a blank because parseDesign already splits lines on it; a carriage return is, so
// lines ending in CR LF trim the same as lines ending in LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Trims only those blanks, from both ends, and returns a view into the same buffer; an all-blank
// input gives an empty view.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The first character must be an ASCII letter or an underscore, the rest letters, digits or
// underscores; empty text is never an identifier. The casts to unsigned char keep bytes above 0x7F
// from reaching the ctype calls as negative values.
bool isIdentifier(std::string_view s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Either case is accepted; -1 marks a non-digit, and every caller turns it into an error.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted text starting at s[pos] == '"'; leaves pos after the closing quote.
std::string readQuoted(std::string_view s, size_t& pos, int line) {
    std::string out;
    // Step over the opening quote.
    ++pos;
    while (pos < s.size()) {
        char c = s[pos++];
        if (c == '"') return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the very last character leaves the loop and is reported as a text without
        // its closing quote.
        if (pos >= s.size()) break;
        char e = s[pos++];
        switch (e) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            // Exactly two hex digits must follow, and both must lie inside the text: \x4A adds the
            // byte 4*16+10 = 74 and moves pos past both digits.
            case 'x': {
                int hi = pos < s.size() ? hexDigit(s[pos]) : -1;
                int lo = pos + 1 < s.size() ? hexDigit(s[pos + 1]) : -1;
                if (hi < 0 || lo < 0) throw DesignError(line, "bad \\x escape");
                out += static_cast<char>(hi * 16 + lo);
                pos += 2;
                break;
            }
            default: throw DesignError(line, std::string("unknown escape \\") + e);
        }
    }
    // Reached only when the text ends before a closing quote.
    throw DesignError(line, "text without its closing quote");
}

// A value that starts with hex: becomes Bytes. Otherwise the value is a comma-separated list in
// which the first piece sets kind and text and every piece, the first included, goes into parts.
DesignValue parseValue(std::string_view raw, int line) {
    DesignValue v;
    v.line = line;
    raw = trim(raw);
    if (raw.empty()) throw DesignError(line, "a key without a value");
    // The prefix is matched case-sensitively and before any quote handling, so a quoted "hex:..."
    // stays a text.
    if (raw.substr(0, 4) == "hex:") {
        v.kind = DesignValue::Kind::Bytes;
        int hi = -1;
        for (char c : raw.substr(4)) {
            if (isBlank(c)) continue;
            int d = hexDigit(c);
            if (d < 0) throw DesignError(line, "bad hexadecimal byte");
            // hi holds a pending first digit. Blanks are skipped even between the two digits of
            // one byte, so "3 0" makes the single byte 0x30, while "0A 1" leaves a 1 pending and
            // fails as odd.
            if (hi < 0) {
                hi = d;
            } else {
                v.text += static_cast<char>(hi * 16 + d);
                hi = -1;
            }
        }
        if (hi >= 0) throw DesignError(line, "odd number of hexadecimal digits");
        return v;
    }
    // One or more comma-separated pieces, each quoted or bare.
    size_t pos = 0;
    bool first = true;
    while (pos < raw.size()) {
        while (pos < raw.size() && isBlank(raw[pos])) ++pos;
        std::string piece;
        bool quoted = false;
        if (pos < raw.size() && raw[pos] == '"') {
            piece = readQuoted(raw, pos, line);
            quoted = true;
        } else {
            // A bare piece runs to the next comma, so it may hold inner spaces but never a comma;
            // only a quoted piece can contain a comma.
            size_t end = raw.find(',', pos);
            if (end == std::string_view::npos) end = raw.size();
            piece = std::string(trim(raw.substr(pos, end - pos)));
            if (piece.empty()) throw DesignError(line, "an empty item in a list value");
            pos = end;
        }
        while (pos < raw.size() && isBlank(raw[pos])) ++pos;
        // After a piece only a comma or the end may follow: "A" x fails as text after a value, and
        // "A", fails as ending in a comma.
        if (pos < raw.size()) {
            if (raw[pos] != ',') throw DesignError(line, "text after a value");
            ++pos;
            if (pos >= raw.size()) throw DesignError(line, "a list value ending in a comma");
        }
        // Example: Column = "A", 1200 gives kind Text, text "A", and parts "A" and "1200".
        if (first) {
            v.kind = quoted ? DesignValue::Kind::Text : DesignValue::Kind::Word;
            v.text = piece;
            first = false;
        }
        v.parts.push_back(std::move(piece));
    }
    return v;
}

// Reads a name with an optional (index). "chkAct(0)" gives name chkAct and index 0, while "chkAct
// (0)" fails as a bad name because the space stays inside the name part.
void parseHeader(std::string_view rest, DesignEntry& e, int line) {
    std::string_view nameAndIndex = trim(rest);
    size_t paren = nameAndIndex.find('(');
    if (paren != std::string_view::npos) {
        // back() has a character to read here, since a '(' was found.
        if (nameAndIndex.back() != ')') throw DesignError(line, "bad control-array index");
        auto idx = nameAndIndex.substr(paren + 1, nameAndIndex.size() - paren - 2);
        auto n = base::parseNumber(idx);
        // The index must be a whole number from 0 to 32767: 1.5 fails because its int cast, 1,
        // differs from it.
        if (!n || *n < 0 || *n > 32767 || *n != static_cast<int>(*n))
            throw DesignError(line, "bad control-array index");
        e.index = static_cast<int>(*n);
        nameAndIndex = nameAndIndex.substr(0, paren);
    }
    if (!isIdentifier(nameAndIndex)) throw DesignError(line, "bad name");
    e.name = std::string(nameAndIndex);
}

}  // namespace

DesignError::DesignError(int line, const std::string& what)
    : std::runtime_error(line > 0 ? "design line " + std::to_string(line) + ": " + what : what),
      line_(line) {}

// Text and Word values both give their text; only Bytes is refused.
std::string DesignValue::asText() const {
    if (kind == Kind::Bytes) throw DesignError(line, "bytes where a text is expected");
    return text;
}

// Only a bare word converts, so a quoted "120" throws; the number is read through
// base::parseNumber.
double DesignValue::asNumber() const {
    if (kind != Kind::Word) throw DesignError(line, "expected a number");
    auto n = base::parseNumber(text);
    if (!n) throw DesignError(line, "expected a number, not " + text);
    return *n;
}

// Values from 2^31 to 2^32-1 keep their 32-bit pattern: 2147483648 becomes -2147483648 and
// 4294967295 becomes -1. Any other value outside the signed 32-bit range throws, and the rest are
// rounded by CLng.
int32_t DesignValue::asLong() const {
    double n = asNumber();
    // Colours are written as &H80000000-style values: keep their bit pattern.
    if (n >= 2147483648.0 && n <= 4294967295.0) return static_cast<int32_t>(static_cast<uint32_t>(n));
    if (n < -2147483648.0 || n > 2147483647.0) throw DesignError(line, "number out of range");
    return base::CLng(n);
}

// True and False are matched in any case, but only as bare words; everything else has to convert
// as a number, so a quoted text or bytes throws through asNumber.
bool DesignValue::asBool() const {
    if (kind == Kind::Word) {
        if (base::equalsNoCase(text, "True")) return true;
        if (base::equalsNoCase(text, "False")) return false;
    }
    return asNumber() != 0;
}

// A Bytes value keeps its raw bytes in text; they are copied out one by one.
std::vector<uint8_t> DesignValue::asBytes() const {
    if (kind != Kind::Bytes) throw DesignError(line, "expected hex: bytes");
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Every property is scanned and the last match is kept, so a repeated key answers with its final
// value.
const DesignValue* DesignEntry::find(std::string_view key) const {
    const DesignValue* found = nullptr;
    for (auto& p : properties)
        if (base::equalsNoCase(p.key, key)) found = &p.value;
    return found;
}

// Lines are split on '\n' and counted from 1 for error messages.
Design parseDesign(std::string_view text) {
    Design d;
    DesignEntry* current = nullptr;
    bool haveForm = false;
    int line = 0;
    size_t pos = 0;
    // The <= lets a final line with no newline, and an empty text, still be read once; the breaks
    // on end == text.size() stop the loop after that last line.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++line;
        std::string_view s = trim(raw);
        // Blank lines, and lines whose first non-blank character is #, are skipped whether
        // indented or not.
        if (s.empty() || s[0] == '#') {
            if (end == text.size()) break;
            continue;
        }
        // A bare "form" passes this test, but parseHeader then rejects the empty name; text such
        // as "formX" is not a header and is read as a property line.
        if (s.substr(0, 5) == "form " || s == "form") {
            if (haveForm) throw DesignError(line, "a second form entry");
            haveForm = true;
            d.form.kind = "form";
            d.form.line = line;
            parseHeader(s.substr(4), d.form, line);
            if (d.form.index >= 0) throw DesignError(line, "a form has no index");
            current = &d.form;
        } else if (s.substr(0, 8) == "control ") {
            if (!haveForm) throw DesignError(line, "a control before the form entry");
            std::string_view rest = trim(s.substr(8));
            size_t sp = rest.find(' ');
            if (sp == std::string_view::npos) throw DesignError(line, "a control needs a kind and a name");
            DesignEntry e;
            e.kind = std::string(rest.substr(0, sp));
            if (!isIdentifier(e.kind)) throw DesignError(line, "bad control kind");
            e.line = line;
            parseHeader(rest.substr(sp + 1), e, line);
            for (auto& other : d.controls)
                if (base::equalsNoCase(other.name, e.name) && other.index == e.index)
                    throw DesignError(line, "a second control named " + e.name);
            d.controls.push_back(std::move(e));
            // push_back may move the vector's elements, so current is always taken again from
            // back() right after each push.
            current = &d.controls.back();
        } else {
            // A property needs a header before it, and its untrimmed line must begin with a blank.
            // The value is everything after the first '=', so a value may itself contain '='.
            if (current == nullptr) throw DesignError(line, "a property before the form entry");
            if (raw.empty() || !isBlank(raw[0])) throw DesignError(line, "a property must be indented");
            size_t eq = s.find('=');
            if (eq == std::string_view::npos) throw DesignError(line, "expected key = value");
            std::string_view key = trim(s.substr(0, eq));
            if (!isIdentifier(key)) throw DesignError(line, "bad key");
            current->properties.push_back({std::string(key), parseValue(s.substr(eq + 1), line)});
        }
        if (end == text.size()) break;
    }
    if (!haveForm) throw DesignError(0, "a design without its form entry");
    return d;
}

Design loadDesign(const std::string& path) { return *loadSharedDesign(path); }

// The file is read before the lock is taken; the lookup, the parse and the cache update all happen
// under it.
std::shared_ptr<const Design> loadSharedDesign(const std::string& path) {
    auto text = base::readFile(path);
    if (!text) throw DesignError(0, "cannot read the design " + path);
    // The designs parsed so far with the bytes they were parsed from.
    struct Parsed {
        std::string text;
        std::shared_ptr<const Design> design;
    };
    static std::mutex lock;
    static std::map<std::string, Parsed, std::less<>> parsed;
    std::lock_guard guard(lock);
    auto it = parsed.find(path);
    // Identical bytes return the very same shared design; changed bytes are parsed again and
    // replace the entry, while a failed parse leaves any earlier entry untouched.
    if (it != parsed.end() && it->second.text == *text) return it->second.design;
    try {
        auto design = std::make_shared<const Design>(parseDesign(*text));
        parsed.insert_or_assign(path, Parsed{std::move(*text), design});
        return design;
    } catch (const DesignError& e) {
        // The error is thrown again with the path in front of its message and the same line
        // number.
        throw DesignError(e.line(), path + ": " + e.what());
    }
}

// Backslash, quote, newline, carriage return and tab get their named escapes, other control bytes
// and 0x7F become \x with two uppercase digits (0x1B gives \x1B), and bytes of 0x80 and above pass
// through unchanged. readQuoted turns each of these back into the same byte.
std::string quoteDesignText(std::string_view s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    out += "\\x";
                    out += digits[u >> 4];
                    out += digits[u & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace qv::forms
