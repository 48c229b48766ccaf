#include "ui/picture_button.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "files/file_replace.h"
#include "files/game_folder.h"
#include "files/picture_file.h"
#include "files/sectioned_file.h"
#include "ui/form_style.h"
#include "ui/twips.h"

namespace kbx::ui {

namespace {

// The smallest font a button's name is set in; below it the name is cut short instead.
constexpr qreal kSmallestPoints = 7;
// Light red behind black text: a contrast of 13.6 to 1.
const QColor kPaper(255, 192, 192);
// The name keeps off the button's black edge by a pixel.
constexpr int kEdge = 2;

// `text` broken at its spaces into lines no wider than `width`; a word wider than that is a
// line of its own.
QStringList WrapWords(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList lines;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= width)
      lines.back() += ' ' + word;
    else
      lines << word;
  }
  return lines;
}

int LinesHeight(const QFontMetrics& metrics, qsizetype count) {
  return count <= 0 ? 0 : metrics.height() + static_cast<int>(count - 1) * metrics.lineSpacing();
}

// Wraps `text` in `font`; true when every line fits `room`.
bool WrapToFit(const QString& text, const QFont& font, const QSize& room, QStringList* lines) {
  const QFontMetrics metrics(font);
  *lines = WrapWords(text, metrics, room.width());
  if (LinesHeight(metrics, lines->size()) > room.height()) return false;
  return std::all_of(lines->begin(), lines->end(), [&](const QString& line) {
    return metrics.horizontalAdvance(line) <= room.width();
  });
}

}  // namespace

FittedCaption FitCaption(const QString& text, const QFont& font, const QSize& room) {
  FittedCaption fitted{font, {}};
  if (fitted.font.pointSizeF() <= 0) fitted.font.setPointSizeF(9);  // a font given in pixels
  for (qreal points = std::max(kSmallestPoints, fitted.font.pointSizeF());;
       points = std::max(kSmallestPoints, points - 0.5)) {
    fitted.font.setPointSizeF(points);
    if (WrapToFit(text, fitted.font, room, &fitted.lines)) return fitted;
    if (points <= kSmallestPoints) break;
  }
  const int stretch =
      font.stretch() == QFont::AnyStretch ? int{QFont::Unstretched} : font.stretch();
  for (const int narrower : {QFont::SemiCondensed, QFont::Condensed}) {
    if (narrower >= stretch) continue;
    fitted.font.setStretch(narrower);
    if (WrapToFit(text, fitted.font, room, &fitted.lines)) return fitted;
  }
  // Still too long: as many lines as the button holds, the rest of the name joined to the
  // last of them, and every line too wide cut short with "…".
  const QFontMetrics metrics(fitted.font);
  qsizetype count = 1;
  while (count < fitted.lines.size() && LinesHeight(metrics, count + 1) <= room.height()) ++count;
  if (fitted.lines.size() > count)
    fitted.lines = fitted.lines.mid(0, count - 1) << fitted.lines.mid(count - 1).join(' ');
  for (QString& line : fitted.lines) line = metrics.elidedText(line, Qt::ElideRight, room.width());
  return fitted;
}

namespace {

// The file of picture `key` as the disk names it; empty when there is no such regular file.
std::filesystem::path PicturePath(const GameState& state, std::string_view key) {
  const std::string section = ReadValue(IniPath(state), "<LOAD>", "Graphics");
  const std::string file = ReadValue(IniPath(state), section, key);
  if (file.empty()) return {};
  // Only a regular file is handed over: a named pipe in a picture's place would hold the
  // window up while the picture reader waits on it.
  const std::filesystem::path path = FindGameFile(state, file);
  if (!IsRegularFile(path)) return {};
  return path;
}

}  // namespace

QString PictureFile(const GameState& state, std::string_view key) {
  return Q(PicturePath(state, key).string());
}

PictureButton::PictureButton(QWidget* parent, const char* objectName, const QString& fallback,
                             int left, int top, int width, int height)
    : QLabel(parent), fallback_(fallback) {
  setObjectName(objectName);
  setGeometry(TwipsRect(left, top, width, height));
  setCursor(GameCursor());
}

void PictureButton::LoadPicture(const GameState& state, std::string_view key) {
  picture_ = QPixmap();
  const std::filesystem::path path = PicturePath(state, key);
  // The picture is read here, whole and within its limit, and the picture reader gets only its
  // bytes: it never opens a file itself. Whatever its name, a picture that is an SVG referring
  // to another file is not drawn (the reader knows an SVG by its contents, too).
  std::string bytes;
  const bool shown =
      !path.empty() && ReadWholeFile(path, bytes, kPictureFileLimit) && SvgRefusal(bytes).empty();
  if (!shown) {
    // The button shows its name, as for a missing picture.
  } else if (QString::fromStdString(path.extension().string())
                 .compare(".svg", Qt::CaseInsensitive) == 0) {
    // Vector pictures are drawn at the button's size (times the screen's scale) so they stay
    // sharp; other formats are loaded as they are and stretched when painted.
    QSvgRenderer renderer;
    if (renderer.load(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
      const qreal scale = devicePixelRatioF();
      QPixmap pixmap(size() * scale);
      pixmap.fill(Qt::transparent);
      QPainter painter(&pixmap);
      renderer.render(&painter);
      painter.end();
      pixmap.setDevicePixelRatio(scale);
      picture_ = pixmap;
    }
  } else {
    picture_.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                          static_cast<uint>(bytes.size()));
  }
  if (picture_.isNull() && toolTip().isEmpty()) setToolTip(fallback_);
  update();
}

QStringList PictureButton::CaptionLines() const {
  if (HasPicture()) return {};
  return FitCaption(fallback_, FormFont(), CaptionRoom()).lines;
}

QFont PictureButton::CaptionFont() const {
  return FitCaption(fallback_, FormFont(), CaptionRoom()).font;
}

QSize PictureButton::CaptionRoom() const {
  return rect().adjusted(kEdge, kEdge, -kEdge, -kEdge).size();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) {
    painter.drawPixmap(rect(), picture_);
    return;
  }
  // No picture: the button's name on light red in a black edge, in the largest font that
  // holds it, each line centred.
  painter.fillRect(rect(), kPaper);
  // One screen pixel wide at every scale, so a scaled screen leaves the name its room.
  painter.setPen(QPen(Qt::black, 0));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const FittedCaption caption = FitCaption(fallback_, FormFont(), CaptionRoom());
  painter.setFont(caption.font);
  const QFontMetrics metrics(caption.font);
  int top = (height() - LinesHeight(metrics, caption.lines.size())) / 2;
  for (const QString& line : caption.lines) {
    painter.drawText((width() - metrics.horizontalAdvance(line)) / 2, top + metrics.ascent(), line);
    top += metrics.lineSpacing();
  }
}

}  // namespace kbx::ui
