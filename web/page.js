// The exercise window in the document. The page's C++ (compiled to wasm; this
// script runs inside the module's own script, before it) holds every rule and
// text of the window; this script makes the controls from the description it is
// handed, draws them, and hands the browser's events to the C++ side. One
// thread: no worker, no timer; nothing runs while idle.
(function () {
  "use strict";

  var byName = {};      // control name -> element
  var kindOf = {};      // control name -> its kind in the description
  var designWidth = {}; // label name -> its width in the layout
  var tabOrder = [];    // the controls that take the focus, in tab order
  var form, live, box, boxCaption, boxText, boxButton;
  var boxCopied = "";
  var focusBeforeBox = null;

  function element(tag, className) {
    var e = document.createElement(tag);
    if (className) e.className = className;
    return e;
  }

  function px(value) {
    return value + "px";
  }

  // A label is as wide as its caption in its font, its left edge fixed; a
  // caption wider than the layout allows is condensed to the layout's width.
  // All are measured first and then condensed, so that the document is laid out
  // once for them.
  function fitLabels(labels) {
    labels.forEach(function (label) { label.style.transform = ""; });
    var natural = labels.map(function (label) { return Math.ceil(label.getBoundingClientRect().width); });
    labels.forEach(function (label, i) {
      var scale = Module._PageLabelCondensing(natural[i], designWidth[label.id]);
      if (scale < 1) label.style.transform = "scaleX(" + scale + ")";
    });
  }

  function place(e, control) {
    e.id = control.name;
    e.style.left = px(control.left);
    e.style.top = px(control.top);
    e.style.fontSize = px(control.fontHeight);
    e.style.color = control.colour;
    if (control.fontStyle === "bold") e.style.fontWeight = "bold";
    if (control.fontStyle === "italic") e.style.fontStyle = "italic";
  }

  function makeControl(control, limit) {
    var e;
    if (control.kind === "picture") {
      e = element("canvas", "picture");
      e.width = control.width;
      e.height = control.height;
      e.setAttribute("role", "img");
      e.setAttribute("aria-label", control.accessibleName);
    } else if (control.kind === "label") {
      // The title is the page's heading; every other label is plain text.
      e = element(control.name === "Label1" ? "h1" : "span", "label");
      e.textContent = control.caption;
      designWidth[control.name] = control.width;
    } else if (control.kind === "edit") {
      e = element("input", "edit");
      e.type = "text";
      e.value = control.caption;
      e.spellcheck = false;
      e.autocomplete = "off";
      e.setAttribute("autocapitalize", "off");
      e.setAttribute("aria-label", control.accessibleName);
      e.addEventListener("beforeinput", function (event) { keepWithinLimit(e, event); });
      e.maxLength = limit;
    } else {
      e = element("button", "button");
      e.type = "button";
      e.textContent = control.caption;
      var description = element("span", "description");
      description.id = control.name + "-description";
      description.hidden = true;
      e.appendChild(description);
      e.addEventListener("click", function () { Module._PageClick(control.name === "Button1" ? 1 : 2); });
    }
    place(e, control);
    if (control.kind !== "label") {
      e.style.width = px(control.width);
      e.style.height = px(control.height);
    }
    if (control.tabIndex >= 0) {
      tabOrder[control.tabIndex] = e;
      e.addEventListener("keydown", function (event) { onKey(e, control.kind, event); });
    }
    byName[control.name] = e;
    kindOf[control.name] = control.kind;
    return e;
  }

  // An edit that would take a box's text beyond its limit is refused whole.
  function keepWithinLimit(input, event) {
    var inserted = event.data;
    if (inserted == null && event.dataTransfer) inserted = event.dataTransfer.getData("text/plain");
    if (inserted == null) return;
    var replaced = input.selectionEnd - input.selectionStart;
    if (!Module._PageEditFits(input.value.length, replaced, inserted.length)) event.preventDefault();
  }

  // A control entered by the keyboard gets the focus as for a Tab: an edit box
  // selects its whole text.
  function focusByKeyboard(e) {
    e.focus({ preventScroll: true });
    if (e.tagName === "INPUT") e.select();
  }

  function moveFocus(from, forward) {
    var at = tabOrder.indexOf(from);
    for (var step = 1; step <= tabOrder.length; ++step) {
      var index = ((forward ? at + step : at - step) % tabOrder.length + tabOrder.length) % tabOrder.length;
      if (!tabOrder[index].disabled) {
        focusByKeyboard(tabOrder[index]);
        return;
      }
    }
  }

  // One caret step in an edit box, or one word with Ctrl, extending the
  // selection or not.
  function moveCaret(input, forward, extending, byWord) {
    var text = input.value;
    var backward = input.selectionDirection === "backward";
    var caret = backward ? input.selectionStart : input.selectionEnd;
    var anchor = backward ? input.selectionEnd : input.selectionStart;
    if (!extending && anchor !== caret) {
      caret = forward ? Math.max(anchor, caret) : Math.min(anchor, caret);
    } else if (byWord) {
      var word = /[\p{L}\p{N}_]/u;
      if (forward) {
        while (caret < text.length && word.test(text[caret])) ++caret;
        while (caret < text.length && !word.test(text[caret])) ++caret;
      } else {
        while (caret > 0 && !word.test(text[caret - 1])) --caret;
        while (caret > 0 && word.test(text[caret - 1])) --caret;
      }
    } else if (forward && caret < text.length) {
      caret += text.codePointAt(caret) > 0xffff ? 2 : 1;
    } else if (!forward && caret > 0) {
      caret -= caret > 1 && text.codePointAt(caret - 2) > 0xffff ? 2 : 1;
    }
    if (!extending) anchor = caret;
    if (caret < anchor) input.setSelectionRange(caret, anchor, "backward");
    else input.setSelectionRange(anchor, caret, "forward");
  }

  // Every key on a control goes through the window's key rule.
  function onKey(e, kind, event) {
    var outcome = UTF8ToString(page.call("PageKeyRule", event.key, event.shiftKey, event.ctrlKey, event.altKey, kind,
                                          event.repeat));
    if (outcome === "ControlsOwn") return;
    event.preventDefault();
    if (outcome === "Click") e.click();
    else if (outcome === "FocusNext") moveFocus(e, true);
    else if (outcome === "FocusPrevious") moveFocus(e, false);
    else if (outcome.indexOf("Caret") === 0)
      moveCaret(e, outcome.indexOf("Right") > 0, outcome.indexOf("Extending") > 0, event.ctrlKey);
  }

  // A control that gets the focus, by any means, is scrolled into view.
  function scrollIntoView(e) {
    var root = document.scrollingElement || document.documentElement;
    var left = e.offsetLeft, top = e.offsetTop;
    var x = Module._PageScrollPosition(root.scrollLeft, left, left + e.offsetWidth, root.clientWidth);
    var y = Module._PageScrollPosition(root.scrollTop, top, top + e.offsetHeight, root.clientHeight);
    if (x !== root.scrollLeft || y !== root.scrollTop) window.scrollTo(x, y);
  }

  function paintPicture() {
    var canvas = byName.Image1;
    var pixels = Module._PagePicturePixels(canvas.width, canvas.height);
    if (!pixels) return;
    var size = canvas.width * canvas.height * 4;
    var data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer.slice(pixels, pixels + size)), canvas.width,
                             canvas.height);
    canvas.getContext("2d").putImageData(data, 0, 0);
  }

  function closeBox() {
    var back = focusBeforeBox;
    focusBeforeBox = null;
    if (back) back.focus({ preventScroll: true });
  }

  function fileName() {
    var segments = location.pathname.split("/");
    var name = segments[segments.length - 1];
    try {
      name = decodeURIComponent(name);
    } catch (error) {
      // A name that is no valid escape stays as it is written.
    }
    // A page served as its folder's index has no name of its own in the address.
    return name !== "" ? name : "planet-exercise.html";
  }

  function allocate(text) {
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
  }

  // The page as the C++ side sees it (page_bridge.h).
  var page = {
    allocate: allocate,
    // Calls an exported function with texts and flags, and returns its result.
    call: function (name) {
      var held = [];
      var args = Array.prototype.slice.call(arguments, 1).map(function (a) {
        if (typeof a === "boolean") return a ? 1 : 0;
        var p = allocate(a);
        held.push(p);
        return p;
      });
      var result = Module["_" + name].apply(null, args);
      held.forEach(function (p) { _free(p); });
      return result;
    },
    buildWindow: function (json) {
      var description = JSON.parse(json);
      document.title = description.caption;
      form.style.width = px(description.extentWidth);
      form.style.height = px(description.extentHeight);
      form.style.fontSize = px(description.fontHeight);
      document.documentElement.style.background = description.background;
      // The picture and the labels in creation order, which is their stacking
      // order; the edit boxes and buttons, which lie above them all, after them
      // in tab order, so that the document's order is the tab order too.
      var made = description.controls.map(function (control) { return makeControl(control, description.editLimit); });
      made.forEach(function (e) {
        if (tabOrder.indexOf(e) < 0) form.appendChild(e);
      });
      tabOrder.forEach(function (e) { form.appendChild(e); });
    },
    showWindow: function () {
      form.hidden = false;
      var labels = Object.keys(designWidth).map(function (name) { return byName[name]; });
      fitLabels(labels);
      // The page's fonts are inside it, but a browser may still be reading them:
      // the labels measure their captions again in them.
      if (document.fonts && document.fonts.status !== "loaded") {
        document.fonts.ready.then(function () { fitLabels(labels); });
      }
      paintPicture();
      focusByKeyboard(byName.Edit1);
    },
    reportStartFailure: function (message) {
      var p = element("p", "failure");
      p.setAttribute("role", "alert");
      p.textContent = message;
      document.body.insertBefore(p, form);
    },
    editText: function (name) { return byName[name].value; },
    setEditText: function (name, text) {
      var input = byName[name];
      input.value = text;
      // A new text shows from its start, the caret before its first character.
      input.setSelectionRange(0, 0);
      input.scrollLeft = 0;
    },
    labelCaption: function (name) { return byName[name].textContent; },
    setLabelCaption: function (name, text) {
      var label = byName[name];
      if (label.textContent === text) return;
      label.textContent = text;
      fitLabels([label]);
    },
    controlEnabled: function (name) { return !byName[name].disabled; },
    setControlEnabled: function (name, enabled) { byName[name].disabled = !enabled; },
    describeControl: function (name, text) {
      var e = byName[name];
      var description = document.getElementById(name + "-description");
      description.textContent = text;
      if (text !== "") e.setAttribute("aria-describedby", description.id);
      else e.removeAttribute("aria-describedby");
    },
    announce: function (text) {
      // A new node each time, so that the same words are said again.
      var said = element("span");
      said.textContent = text;
      live.replaceChildren(said);
    },
    showErrorBox: function (caption, shown, copied) {
      focusBeforeBox = document.activeElement !== document.body ? document.activeElement : null;
      boxCaption.textContent = caption;
      boxText.textContent = shown;
      boxCopied = copied;
      box.showModal();
      boxButton.focus();
    },
    graphemeEnds: function (points) {
      var text = "";
      var offsets = [];  // UTF-16 offset -> code point index
      for (var i = 0; i < points.length; ++i) {
        offsets[text.length] = i;
        text += String.fromCodePoint(points[i]);
      }
      offsets[text.length] = points.length;
      var ends = [];
      if (typeof Intl !== "undefined" && Intl.Segmenter) {
        var segments = new Intl.Segmenter(undefined, { granularity: "grapheme" }).segment(text);
        for (var s of segments) ends.push(offsets[s.index + s.segment.length]);
      } else {
        for (var j = 1; j <= points.length; ++j) ends.push(j);
      }
      var p = _malloc((ends.length + 1) * 4);
      HEAPU32[p >> 2] = ends.length;
      HEAPU32.set(ends, (p >> 2) + 1);
      return p;
    },
  };

  function start() {
    form = document.getElementById("form");
    live = document.getElementById("live");
    box = document.getElementById("errorbox");
    boxCaption = document.getElementById("errorbox-caption");
    boxText = document.getElementById("errorbox-text");
    boxButton = document.getElementById("errorbox-ok");
    boxButton.addEventListener("click", function () { box.close(); });
    box.addEventListener("close", closeBox);
    // A click anywhere but on OK, over the window behind too, leaves the focus
    // on OK, as a message box keeps it.
    box.addEventListener("mousedown", function (event) {
      if (event.target !== boxButton) event.preventDefault();
    });
    // The repeats of a key held down press nothing here either: the Enter that
    // opened the box does not close it again.
    box.addEventListener("keydown", function (event) {
      if (event.repeat) event.preventDefault();
    });
    // Ctrl+C in the box copies its caption and text.
    box.addEventListener("copy", function (event) {
      if (String(window.getSelection()) !== "") return;
      event.clipboardData.setData("text/plain", boxCopied);
      event.preventDefault();
    });
    document.addEventListener("focusin", function (event) {
      if (event.target !== boxButton) scrollIntoView(event.target);
    });
    window.addEventListener("languagechange", function () { Module._PageLanguageChanged(); });
    page.call("PageStart", fileName());
  }

  Module.page = page;
  Module.onRuntimeInitialized = start;
})();
