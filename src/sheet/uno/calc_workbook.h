#pragma once

#include "sheet/uno/calc_sheet.h"
#include "sheet/uno/connection.h"

namespace orimanta::sheet {

/// A hidden document of the office. It is closed with this object unless it has been shown.
class CalcWorkbook final : public Workbook {
public:
    CalcWorkbook(Connection& connection, const QString& failure, const QString& url, Properties arguments);
    ~CalcWorkbook() override { close(); }
    Q_DISABLE_COPY_MOVE(CalcWorkbook)

    Sheet& sheet() override { return sheet_; }
    Range namedRange(const QString& name) override;
    void copySheetToFront(Workbook& source, const QString& name) override;
    void nameSheet(const QString& name) override;
    void saveAs(const QString& path) override;

    void store(const QString& path, const char* filter);
    /// All of showing but the appearing.
    void prepareToShow();
    void show();

private:
    /// Carries the sheet's edits into the office.
    void flush();
    void close();

    Connection& connection_;
    Object document_;
    CalcSheet calcSheet_;
    Sheet sheet_;
};

} // namespace orimanta::sheet
