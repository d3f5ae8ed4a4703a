#pragma once
#include <QDialog>
#include <array>

struct AppContext;
class QLabel;
class QPushButton;

// The about box INFO_VER: the program's name and version and the publisher's
// two links.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(AppContext &ctx, QWidget *parent = nullptr);

    QLabel *label(int index) const { return labels_.at(index); }
    QPushButton *okButton() const { return ok_; }

    // The two links, as a click on their labels starts them.
    void openMail();
    void openHomePage();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    enum class Hover { None, Mail, HomePage };
    void setHover(Hover h);

    AppContext &ctx_;
    std::array<QLabel *, 15> labels_{};
    QPushButton *ok_ = nullptr;
};
