// Draws the toolbar pictures and the program icon of ぽとらん君 as PNG files.
// The pictures are committed beside this file; run it again after a change:
//   g++ -std=c++20 -fPIC draw-icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw-icons
//   QT_QPA_PLATFORM=offscreen /tmp/draw-icons resources/icons
// Every picture is drawn on a 16-unit grid and saved at 16 px and at 32 px
// (name@2x.png, which QIcon picks up on high-density screens). The main
// window's toolbar pictures, which the conditions editor shares, lie beside
// the program icon; the roster editor and the result window have a folder
// each (roster/, result/), and so has the seat rules' button (rules/).

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

using Draw = std::function<void(QPainter &)>;

const QColor Ink(40, 40, 40);

void Page(QPainter &p, const QColor &paper = QColor(255, 255, 255))
{
    QPainterPath path;
    path.moveTo(3, 1.5);
    path.lineTo(10, 1.5);
    path.lineTo(13, 4.5);
    path.lineTo(13, 14.5);
    path.lineTo(3, 14.5);
    path.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(paper);
    p.drawPath(path);
    p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
    p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
}

void NameLines(QPainter &p)
{
    p.setPen(QPen(QColor(70, 110, 200), 1));
    for (double y : {6.5, 8.5, 10.5, 12.5})
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

// A new roster: a fresh page with a star.
void NewRoster(QPainter &p)
{
    Page(p);
    NameLines(p);
    p.setPen(QPen(QColor(200, 140, 0), 1));
    p.setBrush(QColor(255, 210, 40));
    QPainterPath star;
    const double cx = 12, cy = 4, r1 = 3.5, r2 = 1.5;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? r2 : r1;
        const QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
}

// Open a roster: a folder with a page in it.
void OpenRoster(QPainter &p)
{
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(1.5, 4.5, 12, 9));
    p.drawRect(QRectF(1.5, 3, 5, 1.5));
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 8));
    NameLines(p);
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(250, 220, 120));
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 7.5);
    front.lineTo(15, 7.5);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    p.drawPath(front);
}

// Delete a file: a page with a red cross.
void DeleteFile(QPainter &p)
{
    Page(p);
    NameLines(p);
    p.setPen(QPen(QColor(210, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 7), QPointF(14, 14));
    p.drawLine(QPointF(14, 7), QPointF(7, 14));
}

// Settings: a cog wheel.
void Settings(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 80), 1));
    p.setBrush(QColor(150, 160, 180));
    QPainterPath cog;
    const double cx = 8, cy = 8;
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * M_PI / 8;
        const double r = i % 2 ? 5 : 7;
        const QPointF a(cx + r * std::cos(a0 - 0.15), cy + r * std::sin(a0 - 0.15));
        const QPointF b(cx + r * std::cos(a0 + 0.25), cy + r * std::sin(a0 + 0.25));
        i ? cog.lineTo(a) : cog.moveTo(a);
        cog.lineTo(b);
    }
    cog.closeSubpath();
    cog.addEllipse(QPointF(cx, cy), 2.2, 2.2);
    cog.setFillRule(Qt::OddEvenFill);
    p.drawPath(cog);
}

void Desk(QPainter &p, double x, double y, const QColor &c)
{
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(c);
    p.drawRect(QRectF(x, y, 3, 2.5));
}

// Seat conditions: the desk plan with a fixed seat marked.
void Conditions(QPainter &p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(5.5, 1, 5, 2)); // the teacher's desk
    const QColor boy(190, 230, 255), girl(255, 200, 150);
    int n = 0;
    for (double y : {5.0, 8.5, 12.0})
        for (double x : {1.0, 4.5, 8.5, 12.0})
            Desk(p, x, y, (n++ % 2) ? girl : boy);
    p.setPen(QPen(QColor(200, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(8.8, 9.8), QPointF(9.9, 11));
    p.drawLine(QPointF(9.9, 11), QPointF(12, 8.3));
}

// Run the seat change: a green start arrow over two dice dots.
void Run(QPainter &p)
{
    p.setPen(QPen(QColor(20, 110, 30), 1));
    p.setBrush(QColor(60, 190, 70));
    QPainterPath tri;
    tri.moveTo(3.5, 1.5);
    tri.lineTo(14, 8);
    tri.lineTo(3.5, 14.5);
    tri.closeSubpath();
    p.drawPath(tri);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(6, 5.5), 1.2, 1.2);
    p.drawEllipse(QPointF(6, 10.5), 1.2, 1.2);
    p.drawEllipse(QPointF(9.5, 8), 1.2, 1.2);
}

// Quit: an open door with an arrow going out.
void Quit(QPainter &p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(2.5, 1.5, 8, 13));
    p.setBrush(QColor(160, 100, 50));
    QPainterPath door;
    door.moveTo(2.5, 1.5);
    door.lineTo(7.5, 3);
    door.lineTo(7.5, 15.5);
    door.lineTo(2.5, 14.5);
    door.closeSubpath();
    p.drawPath(door);
    p.setPen(QPen(QColor(200, 30, 30), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9, 8), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
}

void Badge(QPainter &p, const QColor &fill, const QString &glyph, double dy)
{
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont f(QStringLiteral("Liberation Serif"));
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1 + dy, 14, 14), Qt::AlignCenter, glyph);
}

// About: an "i" badge.
void About(QPainter &p) { Badge(p, QColor(40, 100, 200), QStringLiteral("i"), 0.3); }

// Help: a "?" badge.
void Help(QPainter &p) { Badge(p, QColor(230, 140, 0), QStringLiteral("?"), 0.3); }

// Start the picture editor: a palette and a brush.
void Editor(QPainter &p)
{
    p.setPen(QPen(QColor(120, 90, 50), 1));
    p.setBrush(QColor(245, 225, 185));
    QPainterPath pal;
    pal.addEllipse(QRectF(1, 3, 13, 11));
    pal.addEllipse(QRectF(8, 9.5, 2.5, 2.5));
    pal.setFillRule(Qt::OddEvenFill);
    p.drawPath(pal);
    p.setPen(Qt::NoPen);
    const QColor dots[] = {QColor(220, 30, 30), QColor(30, 160, 40), QColor(30, 80, 220), QColor(250, 200, 0)};
    const QPointF at[] = {{4, 6.5}, {7, 5}, {10.5, 6}, {4, 10}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 1.3, 1.3);
    }
    p.setPen(QPen(QColor(110, 70, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 1), QPointF(10, 8));
    p.setPen(QPen(QColor(40, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.3, 7.5), QPointF(9.3, 9));
}

// The roster editor's pictures ---------------------------------------------

// Save the roster: a blue disk.
void RosterSave(QPainter &p)
{
    p.setPen(QColor(0x20, 0x20, 0x60));
    p.setBrush(QColor(0x30, 0x50, 0xA0));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 2, 7, 5);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(4, 10, 7, 4);
}

// Close the editor: a green tick.
void RosterClose(QPainter &p)
{
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.5));
    p.drawLine(QPointF(2.5, 8.5), QPointF(6.5, 12.5));
    p.drawLine(QPointF(6.5, 12.5), QPointF(13.5, 3.5));
}

// Cut: a pair of scissors.
void Cut(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(4, 1), QPointF(10, 10));
    p.drawLine(QPointF(12, 1), QPointF(6, 10));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xA0, 0x00, 0x00), 1.5));
    p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
}

// Copy: two pages, one over the other.
void Copy(QPainter &p)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 8, 10);
    p.drawRect(6, 5, 8, 10);
    p.drawLine(8, 8, 12, 8);
    p.drawLine(8, 11, 12, 11);
}

// Paste: a clipboard with a page.
void Paste(QPainter &p)
{
    p.setPen(Qt::black);
    p.setBrush(QColor(0xC0, 0x90, 0x50));
    p.drawRect(1, 2, 10, 12);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawRect(4, 1, 4, 2);
    p.setBrush(Qt::white);
    p.drawRect(7, 6, 7, 9);
}

// Delete an entry: a red cross.
void RosterDelete(QPainter &p)
{
    p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 2.5));
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
}

// A flat round badge with a white letter, as the editors' about and help buttons show.
void FlatBadge(QPainter &p, const QColor &fill, const QString &glyph, int pixelSize)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, glyph);
}

void RosterAbout(QPainter &p) { FlatBadge(p, QColor(0x20, 0x60, 0xC0), QStringLiteral("i"), 12); }
void RosterHelp(QPainter &p) { FlatBadge(p, QColor(0xE0, 0xB0, 0x00), QStringLiteral("?"), 12); }

// The result window's pictures, drawn in a dark blue ink -------------------

const QColor ResultInk(0x20, 0x20, 0x60);

void InkPen(QPainter &p) { p.setPen(QPen(ResultInk, 1.2)); }

// An ink line with a filled head at `to`.
void Arrow(QPainter &p, QPointF from, QPointF to)
{
    InkPen(p);
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - d * 5 + n * 3.5);
    head.lineTo(to - d * 5 - n * 3.5);
    head.closeSubpath();
    p.fillPath(head, ResultInk);
}

// Save the result: a floppy disk.
void ResultSave(QPainter &p)
{
    InkPen(p);
    p.setBrush(QColor(0x50, 0x70, 0xC0));
    p.drawRect(QRectF(2, 2, 12, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 2, 7, 4.5));
    p.drawRect(QRectF(4, 9, 8, 5));
}

// Done: a tick.
void ResultDone(QPainter &p)
{
    p.setPen(QPen(QColor(0x10, 0x90, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
}

// A page with two lines of text.
void TextPage(QPainter &p)
{
    InkPen(p);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 9, 13));
    p.drawLine(QPointF(4.5, 5), QPointF(9.5, 5));
    p.drawLine(QPointF(4.5, 8), QPointF(9.5, 8));
}

// Print settings: a page with a pencil.
void PrintSettings(QPainter &p)
{
    TextPage(p);
    p.setPen(QPen(QColor(0xC0, 0x60, 0x10), 2.2));
    p.drawLine(QPointF(8, 14), QPointF(14.5, 7.5));
}

// Print preview: a page with a lens.
void Preview(QPainter &p)
{
    TextPage(p);
    p.setBrush(QColor(0xC0, 0xE0, 0xFF));
    p.drawEllipse(QPointF(10, 10), 3.2, 3.2);
    p.setPen(QPen(ResultInk, 2));
    p.drawLine(QPointF(12.3, 12.3), QPointF(15, 15));
}

// Print: a printer.
void Print(QPainter &p)
{
    InkPen(p);
    p.setBrush(QColor(0xD0, 0xD0, 0xD0));
    p.drawRect(QRectF(1.5, 6.5, 13, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

// Swap two seats: two arrows running against each other.
void Swap(QPainter &p)
{
    Arrow(p, QPointF(2, 5), QPointF(14, 5));
    Arrow(p, QPointF(14, 11), QPointF(2, 11));
}

void MoveLeft(QPainter &p) { Arrow(p, QPointF(14, 8), QPointF(2, 8)); }
void MoveRight(QPainter &p) { Arrow(p, QPointF(2, 8), QPointF(14, 8)); }
void MoveUp(QPainter &p) { Arrow(p, QPointF(8, 14), QPointF(8, 2)); }
void MoveDown(QPainter &p) { Arrow(p, QPointF(8, 2), QPointF(8, 14)); }

// Settings: a grey cog.
void ResultSettings(QPainter &p)
{
    InkPen(p);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    for (int k = 0; k < 8; ++k) {
        p.save();
        p.translate(8, 8);
        p.rotate(45 * k);
        p.fillRect(QRectF(-1.2, -7.8, 2.4, 2.6), QColor(0x60, 0x60, 0x60));
        p.restore();
    }
}

// The presentation view: a projector screen showing a plan of desks in the
// boys' and girls' colours below the teacher's desk.
void ResultPresent(QPainter &p)
{
    InkPen(p);
    p.drawLine(QPointF(8, 12.5), QPointF(8, 15));
    p.drawLine(QPointF(5, 15), QPointF(11, 15));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2, 13, 10.5));
    p.setBrush(ResultInk);
    p.drawRect(QRectF(1, 1, 14, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 130, 60));
    p.drawRect(QRectF(6, 4, 4, 1.3));
    const QColor boy(0x60, 0xC0, 0xF0), girl(0xF0, 0x90, 0x50);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            p.setBrush(((r + c) % 2) ? girl : boy);
            p.drawRect(QRectF(3 + c * 2.6 + (c >= 2 ? 0.4 : 0), 6.5 + r * 2.7, 2.2, 1.8));
        }
}

void ResultAbout(QPainter &p) { FlatBadge(p, QColor(0x30, 0x70, 0xD0), QStringLiteral("i"), 11); }
void ResultHelp(QPainter &p) { FlatBadge(p, QColor(0x20, 0xA0, 0x60), QStringLiteral("?"), 11); }

// The program icon: a classroom plan in boys' and girls' colours below the
// teacher's desk, with a die that stands for the drawing of seats.
void Program(QPainter &p)
{
    p.setPen(QPen(QColor(20, 40, 90), 0.6));
    p.setBrush(QColor(30, 60, 130));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 130, 60));
    p.drawRoundedRect(QRectF(5, 1.8, 6, 1.8), 0.5, 0.5);
    const QColor boy(192, 255, 255), girl(255, 192, 128);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            p.setBrush(((r + c) % 2) ? girl : boy);
            p.drawRect(QRectF(1.8 + c * 3.2 + (c >= 2 ? 0.6 : 0), 5 + r * 2.6, 2.6, 1.9));
        }
    // The die.
    p.save();
    p.translate(11.5, 11.5);
    p.rotate(-15);
    p.setPen(QPen(QColor(60, 60, 60), 0.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-3.2, -3.2, 6.4, 6.4), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 40));
    p.drawEllipse(QPointF(0, 0), 1.1, 1.1);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(-1.7, -1.7), 0.6, 0.6);
    p.drawEllipse(QPointF(1.7, 1.7), 0.6, 0.6);
    p.restore();
}

// Seat rules: two pupils kept apart by a red bar.
void Rules(QPainter &p)
{
    auto pupil = [&p](double cx, const QColor &c) {
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(c);
        p.drawEllipse(QPointF(cx, 5), 2, 2);
        QPainterPath body;
        body.moveTo(cx - 3, 14.5);
        body.cubicTo(cx - 3, 9, cx + 3, 9, cx + 3, 14.5);
        body.closeSubpath();
        p.drawPath(body);
    };
    pupil(3.8, QColor(120, 170, 240));
    pupil(12.2, QColor(250, 160, 120));
    p.setPen(QPen(QColor(210, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
}

void Save(const QString &folder, const QString &name, const Draw &draw, int px)
{
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(px / 16.0, px / 16.0);
    draw(p);
    p.end();
    img.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const char *sub : {"roster", "result", "rules"})
        QDir(folder).mkpath(QString::fromLatin1(sub));
    const std::pair<const char *, Draw> tools[] = {
        {"new", NewRoster},   {"open", OpenRoster}, {"delete", DeleteFile}, {"settings", Settings},
        {"conditions", Conditions}, {"run", Run},   {"quit", Quit},         {"about", About},
        {"help", Help},       {"editor", Editor},
        // The roster editor's, in a folder of their own.
        {"roster/save", RosterSave},   {"roster/close", RosterClose}, {"roster/cut", Cut},
        {"roster/copy", Copy},         {"roster/paste", Paste},       {"roster/delete", RosterDelete},
        {"roster/about", RosterAbout}, {"roster/help", RosterHelp},
        // The result window's.
        {"result/save", ResultSave},   {"result/done", ResultDone},   {"result/print-settings", PrintSettings},
        {"result/preview", Preview},   {"result/print", Print},       {"result/swap", Swap},
        {"result/left", MoveLeft},     {"result/right", MoveRight},   {"result/up", MoveUp},
        {"result/down", MoveDown},     {"result/settings", ResultSettings},
        {"result/about", ResultAbout}, {"result/help", ResultHelp},   {"result/present", ResultPresent},
        // The conditions editor's button for the seat rules.
        {"rules/rules", Rules},
    };
    for (const auto &[name, draw] : tools) {
        Save(folder, QString::fromLatin1(name), draw, 16);
        Save(folder, QString::fromLatin1(name) + QStringLiteral("@2x"), draw, 32);
    }
    Save(folder, QStringLiteral("potoran"), Program, 32);
    Save(folder, QStringLiteral("potoran-16"), Program, 16);
    Save(folder, QStringLiteral("potoran-48"), Program, 48);
    Save(folder, QStringLiteral("potoran-256"), Program, 256);
    return 0;
}
