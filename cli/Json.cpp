#include "Json.h"

#include <cstdint>
#include <cstring>

#include "Decimal.h"

namespace cli {

namespace {

// Whether any of the eight bytes of `v` is a control character, '"' or '\\'
// (the bit tricks of "Bit Twiddling Hacks": a byte below n sets its top bit
// in (v - n·0x01…) & ~v).
constexpr bool needsEscape(std::uint64_t v) {
    constexpr std::uint64_t k01 = 0x0101010101010101ull, k80 = 0x8080808080808080ull;
    auto zeroByte = [](std::uint64_t x) { return (x - k01) & ~x & k80; };
    return (((v - k01 * 0x20) & ~v & k80) | zeroByte(v ^ (k01 * '"')) | zeroByte(v ^ (k01 * '\\'))) != 0;
}

}  // namespace

bool JsonWriter::plain(std::string_view text) {
    size_t i = 0;
    for (std::uint64_t v; i + 8 <= text.size(); i += 8) {
        std::memcpy(&v, text.data() + i, 8);
        if (needsEscape(v)) return false;
    }
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == '"' || c == '\\') return false;
    }
    return true;
}

void JsonWriter::appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Eight bytes at a time while none needs an escape, then byte by byte.
    size_t i = 0;
    for (std::uint64_t v; i + 8 <= text.size(); i += 8) {
        std::memcpy(&v, text.data() + i, 8);
        if (needsEscape(v)) break;
    }
    size_t run = 0;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (; i < text.size(); ++i) {
        const unsigned char c = bytes[i];
        if (c >= 0x20 && c != '"' && c != '\\') [[likely]] continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (needComma_) out_ += ',';
}

JsonWriter& JsonWriter::open(char bracket) {
    separate();
    out_ += bracket;
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    out_ += bracket;
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    // Keys are the program's own words and need no escaping.
    // ,"name": in one piece; longer names (none yet) in three.
    char buf[40];
    size_t n = 0;
    if (needComma_ && !afterKey_) buf[n++] = ',';
    afterKey_ = true;
    if (name.size() + 4 > sizeof buf) {
        out_.append(buf, n).append(1, '"').append(name).append("\":");
        return *this;
    }
    buf[n++] = '"';
    std::memcpy(buf + n, name.data(), name.size());
    n += name.size();
    buf[n++] = '"';
    buf[n++] = ':';
    out_.append(buf, n);
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    appendString(out_, text);
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(long number) {
    separate();
    DecimalDigits digits;
    out_.append(decimal(number, digits));
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    needComma_ = true;
    return *this;
}

}  // namespace cli
