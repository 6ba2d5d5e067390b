// The board area of the main window (panel_board): the board picture with the sixteen pawns and
// every per-seat widget laid over it in their drawing order, and right of it the status, event
// and house-rule labels and the progress bars. It draws its GameBoard's view after every change
// and reports the user's clicks; it decides nothing itself.
#pragma once

#include "widgets/scaled_layout.h"
#include "window/board_view.h"
#include "window/game_board.h"
#include "window/pawn_motion.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class FocusRing;
class GuidanceLayer;
class ImageButton;
class PictureWidget;
class QLabel;

class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  explicit BoardWidget(QWidget* parent = nullptr);

  play::GameBoard& model() { return model_; }
  const play::GameBoard& model() const { return model_; }

  // The board picture's panel, for panels laid over the board by others.
  QWidget* theboardPanel() const { return panelTheboard_; }

  // Moved pawns slide along their path, captured ones fly back; off, they jump.
  void setAnimateMoves(bool on);
  bool animating() const { return motionTimer_.isActive(); }
  // Shows the whole area `scale` times its designed size, anchored at its top left; every
  // picture is drawn anew at that size. The model and the geometry tables stay logical.
  void setScale(qreal scale);
  qreal scale() const { return layout_.scale(); }
  // A logical point or rectangle of panel_theboard (or of the area) where it is on the screen.
  QRect toScreen(const QRect& logical) const { return layout_.toScreen(logical); }
  // Takes the board's keys while it has the keyboard; says whether it used the key (a Qt::Key).
  void setKeyHandler(std::function<bool(int key)> handler) { keys_ = std::move(handler); }

 signals:
  void diceClicked();
  void pawnReleased(int seat, int pawn, Qt::MouseButton button);
  void markerClicked(int marker);
  void passClicked(int seat);
  void startClicked();
  void errorOkClicked();
  // A right click on a seat's name label.
  void nameLabelMenuRequested(int seat, const QPoint& globalPos);

 protected:
  void changeEvent(QEvent* event) override;
  // The grooves the progress bars fill, and the frame that shows the board has the keyboard.
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct SeatWidgets {
    QLabel* name = nullptr;
    PictureWidget* turnFrame = nullptr;
    PictureWidget* eyes = nullptr;
    PictureWidget* notPlaying = nullptr;  // seats 3 and 4
    PictureWidget* winner = nullptr;
    ImageButton* pass = nullptr;
    QLabel* team = nullptr;
    PictureWidget* progress = nullptr;
    std::array<PictureWidget*, play::kPawnCount> pawns{};
  };

  // Creation order is drawing order.
  void buildBoard();
  void buildRightSide();
  PictureWidget* picture(const QString& name, QWidget* parent, bool clickable = false);
  QLabel* label(const QString& name, QWidget* parent, int pixels);
  ImageButton* button(const QString& name, QWidget* parent);
  SeatWidgets& seat(int s) { return seats_[s - 1]; }

  // Shows the view as it stands.
  void showView();
  void showSeat(int s, qreal dpr);
  void showPieces(qreal dpr);
  void showTexts();
  // The ring round the marker in focus, shown while the board has the keyboard.
  void showFocusRing();
  // The spoken descriptions of the board, the dice, the markers and the turn line.
  void describe();
  // Every pawn where it is drawn now (on its way, or at its place), and the highlights with them.
  void placePawns();
  int nowMs() const { return static_cast<int>(clock_.elapsed()); }

  play::GameBoard model_;
  QTimer warningTimer_;
  play::PawnAnimation animation_;
  // Where each pawn is drawn now, in logical places: the start of the next slide.
  play::PawnAnimation::Places drawnPlaces_{};
  QTimer motionTimer_;
  QElapsedTimer clock_;
  bool animateMoves_ = true;
  int noticesShown_ = 0;
  ScaledLayout layout_;

  QWidget* panelTheboard_ = nullptr;
  PictureWidget* theboard_ = nullptr;
  GuidanceLayer* guidance_ = nullptr;
  std::array<SeatWidgets, play::kSeatCount> seats_{};
  std::array<PictureWidget*, 2> dice_{};
  std::array<PictureWidget*, play::kBonusWidgets> bonuses_{};
  std::array<PictureWidget*, play::kMarkers> markers_{};
  FocusRing* focusRing_ = nullptr;
  std::function<bool(int key)> keys_;
  ImageButton* start_ = nullptr;
  PictureWidget* warning_ = nullptr;
  PictureWidget* errorPanel_ = nullptr;
  QLabel* errorText_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* log_ = nullptr;
  QLabel* penalty_ = nullptr;
  QLabel* passing_ = nullptr;
  QLabel* blocking_ = nullptr;
  QLabel* pouncing_ = nullptr;
  QLabel* teamGame_ = nullptr;
  QLabel* limit_ = nullptr;
};
