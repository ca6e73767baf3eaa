#pragma once

#include "util/prompts.h"

namespace orimanta {

/// The real boxes, over the active window. Their texts come from bases, so they are never markup.
class DialogPrompts final : public Prompts {
public:
    void message(const QString& text, Icon icon, const QString& title) override;
    bool question(const QString& text, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& text, const QString& title, const QString& initial,
                                 Answer answer) override;
    QString Browse_For_Folder(const QString& title) override;
};

} // namespace orimanta
