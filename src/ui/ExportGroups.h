#pragma once

#include <QGroupBox>

class QCheckBox;

namespace turnova {
class Application;
}

namespace turnova::ui {

// The export groups of the settings and advanced tabs. Each shows the core's
// state in refresh() and says changed() after an operation ran.
class ExportGroup : public QGroupBox {
  Q_OBJECT

 public:
  ExportGroup(const QString& title, Application& app, QWidget* parent);
  virtual void refresh() {}

 signals:
  void changed();

 protected:
  // A button that runs `handler` and then says changed().
  template <typename F>
  QWidget* button(const char* text, const char* name, const char* hint, F handler);
  QWidget* helpButton(const char* name, int topic);

  Application& app_;
};

// " Overfør navne og point til f.eks. et Finalestævne:  " on "Indstillinger".
class FinalsExportGroup : public ExportGroup {
  Q_OBJECT
 public:
  FinalsExportGroup(Application& app, QWidget* parent = nullptr);
  void refresh() override;

 private:
  QCheckBox* CheckBox_ExportNames;
  QCheckBox* CheckBox_ExportPoints;
};

// ' "Deltager Mix" stævne:  ' on "Indstillinger".
class MixGroup : public ExportGroup {
  Q_OBJECT
 public:
  MixGroup(Application& app, QWidget* parent = nullptr);
};

// " Skriv til diverse special-filer:  " on "Avanceret".
class SpecialFilesGroup : public ExportGroup {
  Q_OBJECT
 public:
  SpecialFilesGroup(Application& app, QWidget* parent = nullptr);
  void refresh() override;

 private:
  QCheckBox* CheckBox_OnlyNames;
  QCheckBox* CheckBox_OnlyFinaleWinPuljer;
};

// " Ændring af puljenavne og -rækkefølge: " on "Avanceret".
class ClassNamesGroup : public ExportGroup {
  Q_OBJECT
 public:
  ClassNamesGroup(Application& app, QWidget* parent = nullptr);
  void refresh() override;

 private:
  QCheckBox* CheckBox_NewRaekkeNames;
};

}  // namespace turnova::ui
