/*
 * Builds the control page that runs the live score as a slide show in the browser. controlPage
 * writes the head and a SlideShow array of screen file names. It then writes the script in two
 * parts, setting the pause field inside Init between them, followed by the controls and the
 * closing text. The script opens one pool window. A half-second timer there counts toward the
 * pause, moves on to the next screen, reloads the one shown on every tick and notices when the
 * window has been closed. All lines end in CR LF.
 */
#include "livescore/ControlPage.h"

#include "text/TextUtil.h"

namespace turnova {

namespace {

// The pool window is touched only through what a browser allows between two
// file pages: location.replace, closed, focus and close (moveTo may be
// refused). A popup blocker makes window.open return nothing; the page then
// behaves as if the pool window had been closed, so one click opens it.
constexpr const char* kScript = R"js(var currentslide = 0;
var StopFlag = true;
var TimeCtrl = null;
var TimeSlideShowWin = null;
var MainWin = window.self;
var SlideShowWin = null;
var TimeUnitsPrSec = 2;
var TimeCounter = 0;
var WindowClosedFlag = false;

function Init() {
  CreatePuljeWindow() ;
  SlideShowWin.top;
  StopFlag = true ;
  SetNextButtonCaption();
)js";

// The timer ticks TimeUnitsPrSec = 2 times a second, so a pause of 3 changes screen after 6 ticks.
// GetSlideDelay rereads the field on every tick, so an edit takes effect at once; a value below 1,
// or no number, counts as 1. When the window opened, Init calls RunStopShift, which flips StopFlag
// from true to running and moves straight to the second screen. With one screen, the modulo in
// NextImage keeps it at 0. WindowClosedFlag makes TimerFunc react to a closed window only once
// until it is reopened.
constexpr const char* kScriptRest = R"js(  Hide_DiasShow_Line();
  TimeCtrl = setTimeout(TimerFunc, 1000 / TimeUnitsPrSec);
  if (SlideShowWin.closed) {
    ShowWindowClosed("Gendan 'LiveScore' vindue");
  } else {
    RunStopShift();
    TimeSlideShowWin = setTimeout(FocusPuljeWindow, 900);
  }
  ShowFileName();
}

function CreatePuljeWindow() {
  var opened = null;
  try {
    opened = window.open(SlideShow[currentslide], "SlideShowWin", "width=800, height=400,menubar=no");
  } catch (e) {
    opened = null;
  }
  // A blocked popup counts as a pool window that is closed.
  SlideShowWin = opened ? opened : { closed: true, top: null };
  if (!opened) return;
  try {
    SlideShowWin.moveTo(1000, 150);
  } catch (e) {
  }
}

function FocusPuljeWindow() {
  if (!SlideShowWin.closed) SlideShowWin.focus();
}

function ShowFileName() {
  document.getElementById("IDfilename").value = SlideShowWin.closed ? "" : SlideShow[currentslide];
}

function GetSlideDelay() {
  var delay = parseInt(document.getElementById("ID_InputDelay").value, 10);
  if (isNaN(delay) || delay < 1) delay = 1;
  return delay;
}

function NextImage() {
  currentslide = (currentslide + 1) % SlideShow.length;
}

function ShowSlide() {
  if (SlideShowWin.closed) return;
  SlideShowWin.location.replace(SlideShow[currentslide]);
  ShowFileName();
}

function TimerFunc() {
  TimeCtrl = setTimeout(TimerFunc, 1000 / TimeUnitsPrSec);
  if (SlideShowWin.closed) {
    if (!WindowClosedFlag) OnWindowClose();
    return;
  }
  if (!StopFlag) {
    TimeCounter++;
    if (TimeCounter >= GetSlideDelay() * TimeUnitsPrSec) {
      NextImage();
      TimeCounter = 0;
    }
  }
  ShowSlide();
}

function SetNextButtonCaption() {
  var next = document.getElementById("ID_ButtonNext");
  document.getElementById("ID_ButtonRunStop").innerHTML = StopFlag ? "Fortsæt Dias Show" : " Stop Dias Show ";
  next.innerHTML = " Vis næste skærmbillede ";
  next.style.visibility = StopFlag && SlideShow.length > 1 ? "visible" : "hidden";
}

function Hide_DiasShow_Line() {
  if (SlideShow.length > 1) return;
  document.getElementById("ID_ButtonNext").style.display = "none";
  document.getElementById("ID_ButtonRunStop").style.display = "none";
  document.getElementById("ID_InputDelay").style.display = "none";
}

function RunStopShift() {
  StopFlag = !StopFlag;
  TimeCounter = 0;
  if (!StopFlag) {
    NextImage();
    ShowSlide();
  }
  SetNextButtonCaption();
}

function NextButtonFunc() {
  if (!StopFlag) return;
  NextImage();
  ShowSlide();
  TimeSlideShowWin = setTimeout(FocusPuljeWindow, 500);
}

function ShowWindowClosed(caption) {
  WindowClosedFlag = true;
  StopFlag = true;
  TimeCounter = 0;
  SetNextButtonCaption();
  document.getElementById("IDfilename").value = "";
  document.getElementById("ID_ButtonNext").disabled = true;
  document.getElementById("ID_ButtonRunStop").disabled = true;
  document.getElementById("ID_ButtonCloseWindow").innerHTML = caption;
}

function OnWindowClose() {
  ShowWindowClosed("Gendan puljevindue");
}

function WindowCloseToggleFunc() {
  if (!SlideShowWin.closed) {
    SlideShowWin.close();
    ShowWindowClosed("Gendan 'LiveScore' vindue");
    return;
  }
  CreatePuljeWindow();
  if (SlideShowWin.closed) return;
  WindowClosedFlag = false;
  document.getElementById("ID_ButtonNext").disabled = false;
  document.getElementById("ID_ButtonRunStop").disabled = false;
  document.getElementById("ID_ButtonCloseWindow").innerHTML = "Luk puljevindue";
  ShowFileName();
}

function CloseWindow() {
  if (SlideShowWin && !SlideShowWin.closed) SlideShowWin.close();
}

window.addEventListener("pagehide", CloseWindow);
</script>
<style>
div.control-line { text-align: left; padding-bottom: 7px; padding-top: 15px; }
div.pulje-line { text-align: left; padding-left: 30px; padding-bottom: 7px; padding-top: 12px; }
</style>
</head>
<body style="font-family: Arial; background-color: #DDEEFF;" onload="Init()" onunload="CloseWindow()">
<table style="width: 98%;"><tr><td style="border: 3px solid black; background-color: #fff5d5;">
<h2 style="text-align: center;">Turnova: Kontrolpanel for LiveScore:</h2>
)js";

// The script sets this button's caption and visibility, so the text written here is only a
// placeholder.
constexpr const char* kNextButton =
    "    <button id=\"ID_ButtonNext\"    onclick=\"NextButtonFunc()\"> &nbsp; </button>\r\n";
constexpr const char* kRunStopButton =
    "    <button id=\"ID_ButtonRunStop\" onclick=\"RunStopShift()\">Stop / start </button>";
constexpr const char* kDelayField =
    "  <input id=\"ID_InputDelay\" type=\"text\" name=\"inp_del\" size=\"3\">";

// The file name field shows the screen in the pool window; the script clears it when the window is
// closed.
constexpr const char* kPoolLine =
    R"html(<div class="pulje-line">Nu vises filen: <input id="IDfilename" type="text" size="30" maxlength="40" readonly> <button id="ID_ButtonCloseWindow" onclick="WindowCloseToggleFunc()"> Luk LiveScore-vindue </button></div>
<hr style="width: 80%;">
<p>Bemærk: Dette vindue må minimeres, men <strong>IKKE </strong> lukkes (Da 'LiveScore-vinduet' dermed også lukkes).</p>
<p>For at skifte 'puljevinduet' til "Fuld-skærm": Klik på 'puljevinduet', og tast "F11".</p>
<p>For at komme retur til normal visning: Tast "F11".</p>
</td></tr></table>
</body>
</html>
)html";

// The raw texts above end their lines in LF; the page's lines end in CR LF.
std::string withCrLf(std::string_view text) {
  std::string out;
  // The reserve allows one extra CR per 20 characters; it only spares regrowth of the buffer.
  out.reserve(text.size() + text.size() / 20);
  for (const char c : text) {
    // The raw texts hold only LF, so each LF becomes CR LF.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

std::string controlPage(const std::vector<std::string>& screenFiles, int pauseDelay) {
  std::string page =
      "<!DOCTYPE html>\r\n<html lang=\"da\">\r\n<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
      "<title>LiveScore kontrol</title>\r\n<script>\r\nvar SlideShow = new Array();\r\n";
  for (std::size_t k = 0; k < screenFiles.size(); ++k) {
    // The order of the files sets the slide show order, starting with screen 1.
    page += "SlideShow[" + text::intToStr(static_cast<long long>(k)) + "] = \"" + screenFiles[k] + "\" ;\r\n";
  }
  page += withCrLf(kScript);
  // This line lands inside Init, after the button captions and before the timer starts, so the
  // first tick already reads the pause.
  page += "  document.getElementById(\"ID_InputDelay\").value = " + text::intToStr(pauseDelay) + ";\r\n";
  page += withCrLf(kScriptRest);
  // The line of controls is framed only when there is more than one screen to show.
  if (screenFiles.size() > 1) {
    page += "   <div class=\"control-line\">\r\n";
    page += kNextButton;
    page += kRunStopButton;
    page += " Skiftepause [Sec]:&nbsp;";
    page += kDelayField;
    page += "   </div>\r\n";
  } else {
    // One screen: no slide show, and the script hides the buttons and the field.
    page += kNextButton;
    page += kRunStopButton;
    page += kDelayField;
    page += "\r\n";
  }
  // kPoolLine holds the file name field and the window button that the script fills in and
  // toggles.
  page += withCrLf(kPoolLine);
  return page;
}

}  // namespace turnova
