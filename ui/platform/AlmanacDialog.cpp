#include <QCoreApplication>
#include "AlmanacDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "SongFont.h"

namespace ui {

AlmanacDialog::AlmanacDialog(const QString& title, const QString& page, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(page, this)) {
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFont(kSongFace, 11));
    text_->setAccessibleName(title);
    // Keyboard and screen reader can walk the text; nothing in it is edited.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("ui", "关闭"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // Wide and tall enough for the page's longest line and all its lines,
    // in the font's own measure, so it is whole at any scale.
    const QFontMetrics fm(text_->font());
    int width = 0;
    for (const QString& line : page.split(QLatin1Char('\n'))) width = std::max(width, fm.horizontalAdvance(line));
    resize(std::min(width + 60, 1100), fm.lineSpacing() * (int(page.count(QLatin1Char('\n'))) + 2) + 80);
    text_->setFocus();
}

}  // namespace ui
