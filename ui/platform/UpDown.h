// A year spinner: two arrow buttons over a position. Only a person's click
// (or arrow key) moves it, by one within its range, and only that raises
// `clicked`; setting the position from code is silent.
#pragma once

#include <QWidget>

class QToolButton;

namespace ui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    enum class Button { Up, Down };

    UpDown(int minimum, int maximum, int position, QWidget* parent = nullptr);

    int position() const { return position_; }
    void setPosition(int position) { position_ = position; }  // no event
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void clicked(ui::UpDown::Button button);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step(Button button);

    int minimum_, maximum_, position_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace ui
