#include "view/widgets/CourseView.h"

#include <QTableWidget>
#include <QVBoxLayout>

CCourseView::CCourseView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableWidget(this);
    layout->addWidget(m_grid);
}
