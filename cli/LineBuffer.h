// One line of output built in place: its pieces copied into a buffer on the
// stack and handed to the output in one append. For answers on the path of
// every converted date, where a string append per piece would cost more than
// the calendar.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "Decimal.h"

namespace cli {

template <std::size_t Capacity>
class BasicLineBuffer {
public:
    static constexpr std::size_t kCapacity = Capacity;

    // Text as it stands. A piece that would not fit is dropped and the line
    // marked, so that nothing is written past the buffer.
    BasicLineBuffer& put(std::string_view text) {
        if (text.size() > kCapacity - used_) return overflowed_ = true, *this;
        if (text.empty()) return *this;  // an empty view may hold no pointer, which memcpy must not be given
        std::memcpy(buffer_ + used_, text.data(), text.size());
        used_ += text.size();
        return *this;
    }
    template <std::size_t N>
    BasicLineBuffer& put(const char (&literal)[N]) {
        return put(std::string_view(literal, N - 1));
    }

    // A whole number in decimal.
    BasicLineBuffer& number(long value) {
        DecimalDigits digits;
        return put(decimal(value, digits));
    }

    bool overflowed() const { return overflowed_; }
    void appendTo(std::string& out) const { out.append(buffer_, used_); }

private:
    char buffer_[kCapacity];
    std::size_t used_ = 0;
    bool overflowed_ = false;
};

// Bytes: far more than the longest date line written through it.
using LineBuffer = BasicLineBuffer<1024>;

}  // namespace cli
