// An image with a drawing surface that keeps what was drawn on it: a bitmap
// of the widget's own size, shown as it is. Mouse presses arrive in image
// pixels.
#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

class GridImage : public QWidget {
    Q_OBJECT
public:
    GridImage(int width, int height, QWidget* parent = nullptr);

    QImage& surface() { return surface_; }
    const QImage& surface() const { return surface_; }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage surface_;
};

}  // namespace ui
