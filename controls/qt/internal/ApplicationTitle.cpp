/*
 * Plain string work; a name that begins with a dot gives an empty title.
 */
#include "ApplicationTitle.h"

QString ApplicationTitleOf(const QString& programFileName) {
    const QString name = programFileName.section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}
