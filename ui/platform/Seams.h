// The two places where the window meets the outside world and tests step in:
// the local clock and the modal message boxes.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

using Clock = std::function<QDateTime()>;
// Replaces the clock; an empty function restores the local clock.
void setClock(Clock clock);
QDateTime now();

enum class MessageIcon { Error, Information };
using MessageHandler = std::function<void(QWidget* owner, const QString& text, const QString& caption, MessageIcon)>;
// Replaces the message boxes; an empty function restores them.
void setMessageHandler(MessageHandler handler);
// A modal box with one OK button, owned by `owner`.
void showMessage(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon);

}  // namespace ui
