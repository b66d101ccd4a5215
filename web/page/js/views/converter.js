// The unit converter (the window "Převody jednotek"): six pairs, each a metric field above an
// imperial one, the arrows converting one into the other; Enter in a field converts it.
"use strict";

const Converter = {
    texts: null, // per pair [metric, imperial], kept across a change of language
};

async function converterBuild(section) {
    const layout = await Core.call("converter");
    if (!Converter.texts) Converter.texts = layout.pairs.map(() => ["0", "0"]);
    const grid = Page.make("div", {class: "converter"});
    layout.pairs.forEach((pair, i) => {
        const field = (side, unit) => {
            const id = "conv-" + i + "-" + side;
            const input = Page.make("input", {id, type: "text", inputmode: "decimal", value: Converter.texts[i][side]});
            input.addEventListener("input", () => (Converter.texts[i][side] = input.value));
            input.addEventListener("keydown", (event) => {
                if (event.key === "Enter") converterConvert(i, side === 0);
            });
            return Page.make("div", {class: "field"}, input, Page.make("label", {for: id, text: unit}));
        };
        const arrow = (down) => Page.make("button", {type: "button", class: "arrow", id: "conv-" + i + (down ? "-down" : "-up"),
                                                      "aria-label": down ? pair.down : pair.up, title: down ? pair.down : pair.up,
                                                      text: down ? "↓" : "↑", onclick: () => converterConvert(i, down)});
        grid.append(Page.make("fieldset", {class: "pair"}, Page.make("legend", {text: pair.quantity}),
                              arrow(true), Page.make("div", {class: "fields"}, field(0, pair.metric), field(1, pair.imperial)),
                              arrow(false)));
    });
    section.append(Page.make("h2", {text: Page.text("converter", "title")}), grid);
}

// down: the metric field into the imperial one. A bad text leaves the target as it was.
async function converterConvert(pair, down) {
    const [from, to] = down ? [0, 1] : [1, 0];
    const result = await Page.call("convert-unit", {pair, down, text: Converter.texts[pair][from]});
    if (!result) {
        const field = document.getElementById("conv-" + pair + "-" + from);
        field.focus();
        field.select();
        return;
    }
    Converter.texts[pair][to] = result.text;
    document.getElementById("conv-" + pair + "-" + to).value = result.text;
}

Page.addView({key: "converter", title: () => Page.text("converter", "title"), build: converterBuild});
