#include "Gb2312.h"

#include <QStringDecoder>

#include <cstring>
#include <stdexcept>

namespace ui {

QString fromGb2312(const char* bytes, int length) {
    // GB2312 has no shift states, so one decoder serves every call.
    static QStringDecoder decoder("GB2312");
    if (!decoder.isValid()) throw std::runtime_error("this Qt has no GB2312 decoder");
    decoder.resetState();
    return decoder.decode(QByteArrayView(bytes, length));
}

QString fromGb2312(const char* bytes) { return fromGb2312(bytes, int(std::strlen(bytes))); }

}  // namespace ui
