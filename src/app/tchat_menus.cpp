// The main window's menu bar and pop-up menus.
#include "app/tchat.h"

#include "host/bot_speed.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// The object name set here lets QObject::findChild find the item by name; every menu item below
// goes through this helper or one built on it.
QAction* addItem(QMenu* menu, const QString& text, const char* name) {
  QAction* item = menu->addAction(text);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

// An item that stands for a value (a delay, a text size), kept in its data.
QAction* addValueItem(QMenu* menu, const QString& text, const char* name, int value) {
  // The handlers read the value back with data().toInt(): BotSpeedClick, IdlePlayersClick,
  // N14Click and botLevel() all take their number from the triggered or checked item.
  QAction* item = addItem(menu, text, name);
  item->setData(value);
  return item;
}

// A stand-alone toggle, outside any group, so clicking it flips only its own check mark.
QAction* addCheckItem(QMenu* menu, const QString& text, const char* name, bool checked) {
  QAction* item = addItem(menu, text, name);
  item->setCheckable(true);
  item->setChecked(checked);
  return item;
}

// Top-level menus get an object name the same way the items do.
QMenu* addMenu(QMenuBar* bar, const QString& title, const char* name) {
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

QMenu* addSubmenu(QMenu* parent, const QString& title, const char* name) {
  QMenu* menu = parent->addMenu(title);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// Radio items share one group so that exactly one carries the check mark.
QActionGroup* radioGroup(QObject* parent, std::initializer_list<QAction*> items) {
  // The group is exclusive by Qt's default, but it checks none of the items, so each caller checks
  // one itself after grouping. The group is parented to the submenu and lives as long as it, even
  // where the return value is dropped.
  auto* group = new QActionGroup(parent);
  for (QAction* item : items) {
    item->setCheckable(true);
    group->addAction(item);
  }
  return group;
}

}  // namespace

// buildBoard dereferences soundItems_ and AnimateMoves1_, and the chat and people code use the
// pop-up menus and JustWatch1, so this must run before those builders.
void Tchat::buildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* file = addMenu(bar, QStringLiteral("File"), "File1");
  StartGame1_ = addItem(file, QStringLiteral("Start Game"), "StartGame1");
  connect(StartGame1_, &QAction::triggered, this, &Tchat::button_startClick);
  // Disabled until this copy hosts.
  StartGame1_->setEnabled(false);
  file->addSeparator();
  connect(addItem(file, QStringLiteral("Exit"), "Exit1"), &QAction::triggered, this,
          &Tchat::Exit1Click);

  QMenu* options = addMenu(bar, QStringLiteral("Options"), "Options1");
  // Checked by default; setSoundPlayer copies this check into whichever player is set.
  soundItems_.PlaySounds1 =
      addCheckItem(options, QStringLiteral("Play Sounds"), "PlaySounds1", true);
  QMenu* turnSound = addSubmenu(options, QStringLiteral("Turn Sound"), "TurnSound1");
  soundItems_.Classic1 = addItem(turnSound, QStringLiteral("Classic"), "Classic1");
  soundItems_.New1 = addItem(turnSound, QStringLiteral("New"), "New1");
  // Only New1's toggled signal reaches the player, so checking Classic still works: the group
  // unchecks New, New emits toggled(false), and turnSound(false) picks Classic.
  radioGroup(turnSound, {soundItems_.Classic1, soundItems_.New1});
  soundItems_.Classic1->setChecked(true);
  QMenu* botSpeed = addSubmenu(options, QStringLiteral("Bot Speed"), "BotSpeed1");
  // Each value is a delay in milliseconds that BotSpeedClick copies into botDelay_.
  QAction* slow = addValueItem(botSpeed, QStringLiteral("Slow"), "Slow1", host::kSlowBotDelayMs);
  QAction* normal =
      addValueItem(botSpeed, QStringLiteral("Normal"), "Normal1", host::kNormalBotDelayMs);
  QAction* fast = addValueItem(botSpeed, QStringLiteral("Fast"), "Fast1", host::kFastBotDelayMs);
  botSpeed_ = radioGroup(botSpeed, {slow, normal, fast});
  // The check mark starts on Normal, while botDelay_ keeps its own default until the settings are
  // loaded.
  normal->setChecked(true);
  // QActionGroup::triggered passes the clicked item, whose data holds the delay.
  connect(botSpeed_, &QActionGroup::triggered, this, &Tchat::BotSpeedClick);
  QMenu* botLevel = addSubmenu(options, QStringLiteral("Bot Level"), "BotLevel1");
  // The level is kept as an int and cast back to host::BotLevel in botLevel().
  QAction* normalLevel = addValueItem(botLevel, QStringLiteral("Normal"), "NormalLevel1",
                                      static_cast<int>(host::BotLevel::Normal));
  QAction* strongLevel = addValueItem(botLevel, QStringLiteral("Strong"), "StrongLevel1",
                                      static_cast<int>(host::BotLevel::Strong));
  botLevel_ = radioGroup(botLevel, {normalLevel, strongLevel});
  normalLevel->setChecked(true);
  // No field mirrors the level: botLevel() reads the checked item whenever it is asked, so a click
  // only needs to save.
  connect(botLevel_, &QActionGroup::triggered, this, &Tchat::saveinifile);
  QMenu* idlePlayers = addSubmenu(options, QStringLiteral("Idle Players"), "IdlePlayers1");
  QAction* idleOff =
      addValueItem(idlePlayers, QStringLiteral("Off"), "IdleOff1", host::kIdleTurnOff);
  // The name is built as a QByteArray because addValueItem takes a const char*; that pointer only
  // needs to live for the call, since addItem converts it into the item's QString name.
  const auto idleAfter = [idlePlayers](int seconds) {  // "30 s", named "Idle30s1"
    const QByteArray name = "Idle" + QByteArray::number(seconds) + "s1";
    return addValueItem(idlePlayers, QStringLiteral("%1 s").arg(seconds), name.constData(),
                        seconds);
  };
  // Exactly the first three choices are offered, so kIdleTurnChoices must hold at least three
  // entries.
  const auto& choices = host::kIdleTurnChoices;
  // A braced list is evaluated left to right, so the items enter the submenu in the order Off,
  // then choices[0], [1] and [2].
  idlePlayers_ = radioGroup(
      idlePlayers, {idleOff, idleAfter(choices[0]), idleAfter(choices[1]), idleAfter(choices[2])});
  idleOff->setChecked(true);
  connect(idlePlayers_, &QActionGroup::triggered, this, &Tchat::IdlePlayersClick);
  // Checked by default; buildBoard ties its toggled signal to the board's animation.
  AnimateMoves1_ = addCheckItem(options, QStringLiteral("Animate Moves"), "AnimateMoves1", true);
  RecordGames1_ = addCheckItem(options, QStringLiteral("Record Games"), "RecordGames1", false);
  options->addSeparator();
  connect(addItem(options, QStringLiteral("Text Color"), "TextColor1"), &QAction::triggered, this,
          &Tchat::TextColor1Click);
  connect(addItem(options, QStringLiteral("Action Color"), "ActionColor1"), &QAction::triggered,
          this, &Tchat::ActionColor1Click);
  QMenu* textSize = addSubmenu(options, QStringLiteral("Text Size"), "TextSize1");
  // None of the four sizes is checked here.
  chat_.textSize = radioGroup(textSize, {addValueItem(textSize, QStringLiteral("8"), "N81", 8),
                                         addValueItem(textSize, QStringLiteral("10"), "N101", 10),
                                         addValueItem(textSize, QStringLiteral("12"), "N121", 12),
                                         addValueItem(textSize, QStringLiteral("14"), "N141", 14)});
  connect(chat_.textSize, &QActionGroup::triggered, this, &Tchat::N14Click);
  // This item and ScrollChatOff2 share one handler, which takes the flag from the pane and sets
  // both checks, so either item leaves the two in agreement.
  chat_.ScrollChatOff1 =
      addCheckItem(options, QStringLiteral("Scroll Chat Off"), "ScrollChatOff1", false);
  chat_.ScrollChatOff1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  connect(chat_.ScrollChatOff1, &QAction::triggered, this, &Tchat::ScrollChatOff1Click);
  connect(addItem(options, QStringLiteral("Clear Main Chat"), "ClearMainChat1"),
          &QAction::triggered, this, &Tchat::ClearMainChat1Click);
  connect(addItem(options, QStringLiteral("Reset Screen Location"), "ResetScreenLocation1"),
          &QAction::triggered, this, &Tchat::ResetScreenLocation1Click);
  options->addSeparator();
  // JustWatch1Click puts the check back at once; only the host's justwatching answer changes it.
  people_.JustWatch1 = addCheckItem(options, QStringLiteral("Just Watch"), "JustWatch1", false);
  connect(people_.JustWatch1, &QAction::triggered, this, &Tchat::JustWatch1Click);

  QMenu* view = addMenu(bar, QStringLiteral("View"), "View1");
  connect(addItem(view, QStringLiteral("View Tally"), "ViewTally1"), &QAction::triggered, this,
          &Tchat::ViewTally1Click);
  connect(addItem(view, QStringLiteral("Spy List"), "SpyList1"), &QAction::triggered, this,
          &Tchat::SpyList1Click);
  connect(addItem(view, QStringLiteral("Phrase List"), "PrhaseList1"), &QAction::triggered, this,
          &Tchat::PrhaseList1Click);

  QMenu* help = addMenu(bar, QStringLiteral("Help"), "Help1");
  QAction* content = addItem(help, QStringLiteral("Content"), "Help2");
  content->setShortcut(QKeySequence(Qt::Key_F1));
  connect(content, &QAction::triggered, this, &Tchat::Help2Click);
  help->addSeparator();
  connect(addItem(help, QStringLiteral("About"), "About1"), &QAction::triggered, this,
          &Tchat::About1Click);

  // These pop-ups are not on the menu bar: this one is shown by label_playername1ContextPopup,
  // which also enables or disables its items, and the chat and entry pop-ups are shown by the
  // context-menu handlers in buildChat.
  QMenu* kick = people_.popup_kick = new QMenu(this);
  kick->setObjectName(QStringLiteral("popup_kick"));
  connect(addItem(kick, QStringLiteral("Remove From Game"), "RemoveFromGame1"), &QAction::triggered,
          this, &Tchat::RemoveFromGame1Click);
  connect(addItem(kick, QStringLiteral("Set to Just Watch"), "SettoJustWatch1"),
          &QAction::triggered, this, &Tchat::SettoJustWatch1Click);
  connect(addItem(kick, QStringLiteral("Unset Just Watch"), "UnsetJustWatch1"), &QAction::triggered,
          this, &Tchat::UnsetJustWatch1Click);

  QMenu* chat = chat_.popup_chat = new QMenu(this);
  chat->setObjectName(QStringLiteral("popup_chat"));
  QAction* copy = addItem(chat, QStringLiteral("Copy"), "Copy1");
  copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  connect(copy, &QAction::triggered, this, &Tchat::Copy1Click);
  connect(addItem(chat, QStringLiteral("Clear Main Chat"), "ClearMainChat2"), &QAction::triggered,
          this, &Tchat::ClearMainChat1Click);
  chat->addSeparator();
  chat_.ScrollChatOff2 =
      addCheckItem(chat, QStringLiteral("Scroll Chat Off"), "ScrollChatOff2", false);
  chat_.ScrollChatOff2->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  connect(chat_.ScrollChatOff2, &QAction::triggered, this, &Tchat::ScrollChatOff1Click);

  QMenu* entry = chat_.popup_entry = new QMenu(this);
  entry->setObjectName(QStringLiteral("popup_entry"));
  QAction* paste = addItem(entry, QStringLiteral("Paste"), "Paste1");
  paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
  connect(paste, &QAction::triggered, this, &Tchat::Paste1Click);
}

// checkedAction() is dereferenced unchecked; Normal is checked when the menu is built, and an
// exclusive group keeps one item checked from then on.
host::BotLevel Tchat::botLevel() const {
  return static_cast<host::BotLevel>(botLevel_->checkedAction()->data().toInt());
}

// For example, Fast stores host::kFastBotDelayMs in botDelay_ and writes the settings at once.
void Tchat::BotSpeedClick(QAction* item) {
  botDelay_ = item->data().toInt();
  saveinifile();
}

// Off stores host::kIdleTurnOff, which idleTurn() reports as never handing the turn to the bot.
void Tchat::IdlePlayersClick(QAction* item) {
  idleTurn_ = item->data().toInt();
  saveinifile();
}
