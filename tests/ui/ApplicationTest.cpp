// An exception that a handler lets escape is shown, and the loop goes on.
#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>

#include "WindowFixture.h"

namespace {

// Stands in for a faulty handler: only a User event throws, and other events take the normal
// QObject path.
class Thrower : public QObject {
public:
    bool throwUnknown = false;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        // An int is not a std::exception and carries no text, hence the empty message expected
        // below.
        if (throwUnknown) throw 42;
        throw std::runtime_error("年份表坏了");
    }
};

TEST_F(WindowTest, ExceptionsFromHandlersAreShownAndTheLoopGoesOn) {
    start(2008, 1, 15);
    Thrower thrower;
    // The queue takes ownership of the event, so it must be on the heap. Nothing is thrown until
    // processEvents delivers it.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("年份表坏了"));
    EXPECT_EQ(messages[0].icon, ui::MessageIcon::Error);

    thrower.throwUnknown = true;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QString());

    // The window still answers.
    QTest::mouseClick(w().BitBtn1, Qt::LeftButton);
    EXPECT_EQ(selected(), QStringLiteral("2008-2-1"));
}

}  // namespace
