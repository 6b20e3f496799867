/*
 * Checks that a rival is filled in; the -1 defaults fail.
 */
#include "core/pk/PkEnemySession.h"

#include "engine/values/Text.h"

bool PkEnemySession::IsValid() const {
    return VisualIndex >= 0 && !engine::IsBlank(Name) && Avatar && RankIndex >= 0 &&
           !engine::IsBlank(RankName);
}
