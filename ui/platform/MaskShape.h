// A rectangle drawn in mask mode over what lies beneath it: each pixel it
// covers becomes the bitwise AND of its colour and the pixel below, so a
// green fill turns a pale cell green and leaves dark text dark; a pixel that
// text only partly covers turns dark as well, so no stroke breaks.
#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

class MaskShape : public QWidget {
    Q_OBJECT
public:
    MaskShape(QColor fill, QColor outline, int outlineWidth, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_, outline_;
    int outlineWidth_;
};

}  // namespace ui
