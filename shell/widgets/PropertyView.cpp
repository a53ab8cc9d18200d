#include "shell/widgets/PropertyView.h"

CPropertyView::CPropertyView(QWidget* parent) : QWidget(parent) {}
