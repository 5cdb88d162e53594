// The web control on the real engine, over local pages only: a folder of files and a small HTTP
// server of the test's own.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QPrinter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "platform/WebAddress.h"
#include "plugins/web/WebEngineBrowser.h"

namespace orvax {
namespace {

// Answers every request with `page`, and notes the paths asked for.
class PageServer : public QTcpServer {
 public:
  explicit PageServer(QByteArray page) : page_(std::move(page)) {
    // A single newConnection signal can stand for several waiting sockets, so the loop takes
    // connections until nextPendingConnection returns null.
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          // A request line such as "GET /page.html HTTP/1.1" splits on spaces into method, path
          // and version, so the second piece is the path that lands in `paths`.
          const QList<QByteArray> request = socket->readAll().split(' ');
          if (request.size() > 1) paths << QString::fromLatin1(request[1]);
          // The answer is the same page for any path. Content-Length and "Connection: close" let
          // the engine know where the page ends without keeping the connection.
          socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                        QByteArray::number(page_.size()) + "\r\nConnection: close\r\n\r\n" + page_);
          socket->disconnectFromHost();
        });
        // Each socket deletes itself once the client side is gone, so the server never holds
        // finished connections.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    // Listening on port zero lets the system pick a free port; tests read it back through
    // serverPort().
    EXPECT_TRUE(listen(QHostAddress::LocalHost));
  }
  QStringList paths;

 private:
  QByteArray page_;
};

// Whether the printer has written the whole document.
bool Printed(const QString& pdf) {
  QFile file(pdf);
  // A PDF ends with "%%EOF", so a file the printer is still writing does not count as printed.
  return file.open(QIODevice::ReadOnly) && file.readAll().contains("%%EOF");
}

// Runs the event loop until `done` holds, for at most 30 seconds.
bool WaitFor(const std::function<bool()>& done) {
  // The 30 second limit bounds every wait in these tests, so an event that never comes fails the
  // test instead of hanging it.
  QDeadlineTimer deadline(30000);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // Events run in slices of at most 50 ms, and `done` is checked again after each slice.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

class WebEngineTest : public ::testing::Test {
 protected:
  // The maker receives the fixture's printer chooser, so every print the control starts goes
  // through ChoosePrinter and is counted there.
  WebEngineTest() : maker([this](QPrinter& printer) { return ChoosePrinter(printer); }) {
    window.resize(640, 480);
    control = maker.Make(window);
    control->View().resize(640, 480);
    window.show();
    // Each top-document completion is recorded as "ok " or "failed " followed by the stored
    // address, so whole navigation histories can be compared as one list.
    QObject::connect(control.get(), &WebBrowser::DocumentComplete, &window, [this](bool ok) {
      completed << (ok ? "ok " : "failed ") + StoredAddress(control->LocationURL());
    });
    QObject::connect(control.get(), &WebBrowser::BeforeNavigate, &window,
                     [this](const QUrl& url) { before << StoredAddress(url); });
  }

  // Writes a page into the scratch folder and returns its address.
  QUrl Page(const QString& name, const QByteArray& html) {
    QFile file(pages.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
    return QUrl::fromLocalFile(file.fileName());
  }
  // Goes to `url` and waits for the top document's completion.
  void Load(const QUrl& url) {
    // Completions are counted before navigating, so only a completion that comes after this call
    // ends the wait.
    const qsizetype seen = completed.size();
    control->Navigate(url);
    ASSERT_TRUE(WaitFor([&] { return completed.size() > seen; })) << url.toString().toStdString();
  }
  bool ChoosePrinter(QPrinter& printer) {
    ++printersChosen;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pages.filePath("printed.pdf"));
    // Returning false stands for a declined print dialog; the PDF path is still set, but nothing
    // may be written to it.
    return printerAccepted;
  }

  // Members are destroyed in reverse order, so the control and window go before the scratch folder
  // that holds their pages.
  QTemporaryDir pages;
  WebEngineMaker maker;
  QWidget window;
  std::unique_ptr<WebBrowser> control;
  QStringList completed;
  QStringList before;
  int printersChosen = 0;
  bool printerAccepted = true;
};

TEST_F(WebEngineTest, AFrameLoadIsNotTheTopDocumentsCompletion) {
  Page("inner.html", "<html><title>Inner</title><body>inner</body></html>");
  const QUrl top = Page("top.html", "<html><title>Top</title><body><iframe src='inner.html'></iframe></body></html>");
  Load(top);
  // The iframe's own load adds nothing to `completed` or `before`: the top page is the only entry
  // in each list.
  EXPECT_EQ(completed, QStringList{"ok " + StoredAddress(top)});
  EXPECT_EQ(before, QStringList{StoredAddress(top)});
  EXPECT_EQ(control->LocationName(), "Top");
}

TEST_F(WebEngineTest, AnAddressTypedWithoutSchemeReachesTheServer) {
  PageServer server("<html><title>Served</title><body>hello</body></html>");
  const QString typed = QStringLiteral("127.0.0.1:%1/page.html").arg(server.serverPort());
  const std::optional<QUrl> url = BrowsableAddress(typed);
  ASSERT_TRUE(url);
  Load(*url);
  EXPECT_EQ(completed, QStringList{"ok http://" + typed});
  EXPECT_EQ(server.paths.value(0), "/page.html");  // the page's icon may be asked for after it
  EXPECT_EQ(control->LocationName(), "Served");
}

TEST_F(WebEngineTest, ARefusedConnectionCompletesAsFailed) {
  // The listener closes at the end of the block, so the port it was given refuses the connection
  // that follows.
  quint16 port = 0;
  {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    port = closed.serverPort();
  }
  const QUrl url(QStringLiteral("http://127.0.0.1:%1/gone.html").arg(port));
  Load(url);
  ASSERT_EQ(completed.size(), 1);
  EXPECT_TRUE(completed[0].startsWith("failed ")) << completed[0].toStdString();
}

TEST_F(WebEngineTest, ScriptAndDataAddressesLeaveThePageAlone) {
  const QUrl first = Page("first.html", "<html><title>First</title></html>");
  Load(first);
  // A javascript: address given to Navigate must neither run in the page nor change its title or
  // location.
  control->Navigate(QUrl("javascript:document.title='changed'"));
  // Nothing would signal that the address was ignored, so the test lets events run for half a
  // second before it checks.
  QDeadlineTimer settle(500);
  WaitFor([&] { return settle.hasExpired(); });
  EXPECT_EQ(control->LocationName(), "First");
  EXPECT_EQ(control->LocationURL(), first);
  // The page itself tries to go to a data address, then to a page of its own folder.
  const QUrl second = Page("second.html", "<html><title>Second</title></html>");
  const QUrl hopping = Page("hop.html",
                            "<html><title>Hop</title><script>addEventListener('load', () => {"
                            "location.href = 'data:text/html,<title>Data</title>';"
                            "setTimeout(() => { location.href = 'second.html'; }, 200); });</script></html>");
  Load(hopping);
  // Three completions are first, hop and second: the data address the page tried to open adds
  // none.
  ASSERT_TRUE(WaitFor([&] { return completed.size() == 3; }));
  EXPECT_EQ(completed,
            (QStringList{"ok " + StoredAddress(first), "ok " + StoredAddress(hopping), "ok " + StoredAddress(second)}));
  EXPECT_EQ(control->LocationName(), "Second");
}

TEST_F(WebEngineTest, ANewWindowOpensInTheView) {
  const QUrl target = Page("target.html", "<html><title>Target</title></html>");
  const QUrl opener = Page("opener.html",
                           "<html><title>Opener</title><body style='margin:0'>"
                           "<a target='_blank' href='target.html' style='display:block;height:400px'>go</a>"
                           "</body></html>");
  Load(opener);
  // A user's click on the link.
  ASSERT_TRUE(WaitFor([&] { return control->View().focusProxy() != nullptr; }));
  QWidget* page = control->View().focusProxy();
  // With a zero margin the 400-pixel-high link block covers (40, 40), so the click lands on the
  // link.
  QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(40, 40));
  ASSERT_TRUE(WaitFor([&] { return completed.size() == 2; }));
  EXPECT_EQ(completed.last(), "ok " + StoredAddress(target));
  EXPECT_EQ(control->LocationURL(), target);
}

TEST_F(WebEngineTest, PrintsThroughTheChosenPrinterOneAtATime) {
  Load(Page("print.html", "<html><title>Print</title><body><h1>Printed page</h1></body></html>"));
  control->Print();
  control->Print();  // while the first runs: nothing
  const QString pdf = pages.filePath("printed.pdf");
  ASSERT_TRUE(WaitFor([&] { return Printed(pdf); }));
  EXPECT_EQ(printersChosen, 1);
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5).startsWith("%PDF"));

  // Once it has finished, the next request asks again; a declined dialog prints nothing.
  ASSERT_TRUE(QFile::remove(pdf));
  printerAccepted = false;
  // Print is called again on every slice, because a call that arrives while the earlier print
  // still runs does nothing; the wait ends once the chooser has been asked a second time.
  ASSERT_TRUE(WaitFor([&] {
    control->Print();
    return printersChosen == 2;
  }));
  EXPECT_FALSE(QFile::exists(pdf));

  // The page's own request to print goes the same way.
  printerAccepted = true;
  Load(Page("asks.html",
            "<html><title>Asks</title><body>x<script>addEventListener('load', () => window.print());"
            "</script></body></html>"));
  ASSERT_TRUE(WaitFor([&] { return Printed(pdf); }));
  // The page's own window.print() is the third time a printer is chosen, and this time the printer
  // accepts.
  EXPECT_EQ(printersChosen, 3);
}

}  // namespace
}  // namespace orvax
