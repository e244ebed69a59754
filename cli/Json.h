// A small writer of JSON text, one value at a time: it places the commas and
// colons and escapes strings. Strings are UTF-8 (checked where the command
// reads them) and go out as they are, but for the characters JSON escapes.
#pragma once

#include <string>
#include <string_view>

namespace cli {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }

    // The key of the next member of an object: the program's own word, which
    // goes out unescaped.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(long number);
    JsonWriter& value(int number) { return value(long(number)); }
    JsonWriter& value(bool flag);
    JsonWriter& null();

    // key(name) then value(v).
    template <class T>
    JsonWriter& member(std::string_view name, const T& v) {
        return key(name).value(v);
    }

    // A JSON string of `text`, appended to `out`.
    static void appendString(std::string& out, std::string_view text);
    // Whether `text` goes into a JSON string as it stands, with no escape.
    static bool plain(std::string_view text);

private:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    void separate();

    std::string& out_;
    bool needComma_ = false;  // a value was written at this level
    bool afterKey_ = false;
};

}  // namespace cli
