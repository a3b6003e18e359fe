// The grid asks only for the rows it shows, and a view that outlives its
// grid for a moment asks it nothing.
#include <QAbstractItemModel>
#include <QPointer>
#include <QTableView>

#include "platform/grid.h"
#include "platform_fixture.h"

namespace plotvane {
namespace {

class GridTest : public PlatformTest {
 protected:
  TGrid* MakeGrid(int rows) {
    auto* grid = new TGrid(&Main(), 120, 14, 72, 306, 334);
    grid->SetTabStop(true);
    grid->SetTable({{"x"}, {"y"}}, rows, [this](int row, int column) {
      ++asked;
      return std::to_string(row) + ":" + std::to_string(column);
    });
    grid->Create();
    grid->Show(true);
    return grid;
  }

  long asked = 0;
};

// A letter typed into the grid starts no search through every row.
TEST_F(GridTest, ALetterTypedFormatsNoRowThatIsNotShown) {
  TGrid* grid = MakeGrid(100000);
  Focus(*grid);
  QCoreApplication::processEvents();
  asked = 0;
  for (char key : {'a', '7', 'z'}) Press(key);
  QCoreApplication::processEvents();
  EXPECT_LT(asked, 1000) << "rows formatted for three letters";
}

// The window of the grid closed from a key in the grid: the view goes
// later, and until then its model holds no rows of the grid that is gone.
TEST_F(GridTest, AViewThatOutlivesItsGridHoldsNothing) {
  TGrid* grid = MakeGrid(50);
  QPointer<QTableView> view = grid->View();
  ASSERT_EQ(view->model()->rowCount(), 50);
  delete grid;
  ASSERT_FALSE(view.isNull()) << "the view goes at the next turn of the loop";
  EXPECT_EQ(view->model()->rowCount(), 0);
  EXPECT_EQ(view->model()->columnCount(), 0);
  view->setFont(QFont("Sans", 30));  // a font change reaches no grid either
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(view.isNull());
}

}  // namespace
}  // namespace plotvane
