#pragma once
// TForm2, the operating-manual window. One instance is created hidden at
// start-up; the manual is always opened on a fresh instance that replaces
// the global reference and is released after it closes.

#include <QDialog>

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;
};

extern TForm2* Form2;
