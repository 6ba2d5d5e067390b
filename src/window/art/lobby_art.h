// The lobby download window's picture: a game in full swing on the felt, inviting company.
#pragma once

#include <QPixmap>
#include <QSize>

namespace art {

inline constexpr QSize kLobbyPictureSize{400, 339};

QPixmap lobbyPicture(qreal dpr);

}  // namespace art
